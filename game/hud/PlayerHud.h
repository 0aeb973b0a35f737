#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class InteractionText;
class PlayerHudIsShaking;
class PlayerHudItemPopUp;

// One co-op player's HUD panel: name, health and its bar, attack, souls, keys and coins, a red
// glow on a hit, the player's prompt box above it and the item box above that.
class PlayerHud : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerHud)

 public:
  static constexpr float kDamageGlowSeconds = 1.5f;
  static constexpr float kDamageGlowAlpha = 0.45f;
  // The prompt line sits this high in the prompt box.
  static constexpr float kPromptTextY = 107.0f;

  engine::Ref<Hero> hero;
  // The prompt box above the panel.
  engine::Ref<InteractionText> interactionText;
  // The panel; tinted with the player colour.
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> backgroundBlackTop;
  engine::Ref<engine::ScreenTexture> bevel;
  // Its top edge places the item box.
  engine::Ref<engine::ScreenTexture> avatar;
  engine::Ref<engine::ScreenTexture> avatarWall;
  engine::Ref<engine::ScreenText> nameText;
  engine::Ref<engine::ScreenText> nameTextShadow;
  engine::Ref<engine::ScreenTexture> heart;
  engine::Ref<engine::ScreenText> healthText;
  engine::Ref<engine::ScreenTexture> sword;
  engine::Ref<engine::ScreenText> attackText;
  engine::Ref<engine::ScreenText> soulText;
  engine::Ref<engine::ScreenTexture> key;
  engine::Ref<engine::ScreenText> keyText;
  engine::Ref<engine::ScreenTexture> coin;
  engine::Ref<engine::ScreenText> coinText;
  // The panel's colour for each player colour.
  engine::Color backgroundGreen{0.16f, 0.42f, 0.2f, 0.88f};
  engine::Color backgroundRed{0.5f, 0.12f, 0.12f, 0.88f};
  engine::Color backgroundYellow{0.52f, 0.48f, 0.1f, 0.88f};
  engine::Color backgroundBlue{0.12f, 0.24f, 0.55f, 0.88f};
  engine::Color backgroundTurquoise{0.08f, 0.45f, 0.45f, 0.88f};
  engine::Color backgroundOrange{0.6f, 0.33f, 0.08f, 0.88f};
  engine::Color backgroundPurple{0.36f, 0.16f, 0.55f, 0.88f};
  engine::Color backgroundPink{0.58f, 0.22f, 0.46f, 0.88f};
  engine::Ref<PlayerHudIsShaking> isShaking;
  engine::Ref<PlayerHudItemPopUp> itemPopUp;
  engine::Ref<engine::ScreenTexture> healthBar;
  engine::Ref<engine::ScreenTexture> healthBarBackground;
  engine::Ref<engine::ScreenTexture> healthBarWhiteLine;
  engine::Ref<engine::ScreenTexture> damageGlow;
  SmoothStepHelper sshDamageGlow;
  engine::Ref<engine::GameObject> soul;

  void Init(Hero* newHero);
  void SetName(const std::string& name);
  void ShowDamageGlow();
  static void IncreaseGuiTextPixelOffsetYByAmount(engine::ScreenText* text, float amount);

  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void PlacePrompt();
};

}  // namespace game
