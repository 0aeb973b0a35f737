#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// The arrow drawn on the bow: grows in over 0.25 s when the archer nocks a new one.
class ArcherArrowFake : public engine::Behaviour {
  ENGINE_COMPONENT(ArcherArrowFake)

 public:
  // The rest place of the nocked arrow along the bow.
  static constexpr float origLocalPositionX = 1.8037339f;
  static constexpr float kGrowSeconds = 0.25f;
  // Its full vertical scale (negative: the sprite is drawn upside down on the bow).
  static constexpr float kFullScaleY = -1.334701f;

  SmoothStepHelper ssh;

  void BeginReloading();

  void Update() override;
};

}  // namespace game
