#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/hud/HeroEquipmentText.h"

namespace game {

class PlayerHud;

// A co-op panel's item box: what its hero picked up or took in hand, for three seconds,
// above the panel's prompt box.
class PlayerHudItemPopUp : public HeroEquipmentText {
  ENGINE_COMPONENT(PlayerHudItemPopUp)

 public:
  static constexpr float kShownSeconds = 3.0f;

  engine::Ref<PlayerHud> playerHud;
  // The pointer under the box; the co-op box has none showing.
  engine::Ref<engine::ScreenTexture> triangle;
  engine::Ref<engine::ScreenTexture> borderTop;
  engine::Ref<engine::ScreenTexture> borderBottom;
  engine::Ref<engine::ScreenTexture> borderLeft;
  engine::Ref<engine::ScreenTexture> borderRight;

  bool SetText(const std::string& newTitleText, engine::Color newTitleColor, int newStars,
               const std::string& newDescription, engine::GameObject* item,
               const Hero* hero) override;
  void Hide();
  void Reposition();
  // The box's borders and those of the panel's prompt box.
  void SetBorderColor(engine::Color color);

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
