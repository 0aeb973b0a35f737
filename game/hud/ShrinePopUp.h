#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class Shrine;

// The box over a shrine that names its stone and says what it grants, with a pointer under it.
// A hero shows it every frame it stands at the shrine; a frame without a call hides it.
class ShrinePopUp : public engine::Behaviour {
  ENGINE_COMPONENT(ShrinePopUp)

 public:
  // Pixels between the box and the point it describes, from the pointer up.
  static constexpr float kLift = 29.0f;
  static constexpr float kSideMargin = 10.0f;
  // Inner padding of the box and the icon's room (chosen).
  static constexpr float kPadding = 10.0f;
  static constexpr float kIconSize = 32.0f;
  static constexpr float kLineGap = 6.0f;

  // Set by the hero before each SetText.
  engine::Ref<Shrine> shrine;
  // The pointer under the box.
  engine::Ref<engine::ScreenTexture> triangle;
  // No code reads it.
  bool lootIsAnUpgrade = false;

  // The box's own parts.
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> icon;
  engine::Ref<engine::ScreenText> titleText;
  engine::Ref<engine::ScreenText> descriptionText;

  // Fills and places the box over the shrine and shows it for this frame. Always false: a
  // shrine is never an upgrade.
  bool SetText(const std::string& newTitleText, engine::Color newTitleColor, int newStars,
               const std::string& newDescription, const engine::GameObject* described,
               const Hero* hero);

  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  int shownFrame_ = -1;
};

}  // namespace game
