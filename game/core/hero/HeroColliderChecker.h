#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Layers.h"

namespace game {

class Hero;

// Keeps the hero on the allowed ground of the room: the layer-11 areas, outside any area
// tagged "ProhibitedArea". A hero found elsewhere goes back to where it last stood well.
class HeroColliderChecker : public engine::Behaviour {
  ENGINE_COMPONENT(HeroColliderChecker)

 public:
  static constexpr float kProbeRadius = 0.15f;
  static constexpr int kAllowedGroundMask = layers::Mask(layers::kAllowedGround);

  engine::Ref<Hero> hero;
  engine::Vector3 lastGoodPosition;

  void Update() override;

 private:
  // Nothing to go back to until the hero has once stood on allowed ground.
  bool hasGoodPosition_ = false;
};

}  // namespace game
