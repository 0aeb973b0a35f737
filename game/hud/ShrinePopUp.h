#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/hud/HeroEquipmentText.h"

namespace engine {
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class Shrine;

// The box over a shrine that names its stone and says what it grants, with the stone's icon
// and a pointer under it. A hero shows it every frame he stands at the shrine; a frame
// without a call hides it.
class ShrinePopUp : public HeroEquipmentText {
  ENGINE_COMPONENT(ShrinePopUp)

 public:
  // Set by the hero before each SetText.
  engine::Ref<Shrine> shrine;
  // The pointer under the box.
  engine::Ref<engine::ScreenTexture> triangle;

  // Fills and places the box over the shrine and shows it for this frame. Always false: a
  // shrine is never an upgrade.
  bool SetText(const std::string& newTitleText, engine::Color newTitleColor, int newStars,
               const std::string& newDescription, engine::GameObject* described,
               const Hero* hero) override;

  void LateUpdate() override;
};

}  // namespace game
