#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A soul on its way to the old man's stick or his door's keyhole: it speeds up as it goes and
// vanishes on arrival.
class SoulForOldMan : public engine::Behaviour {
  ENGINE_COMPONENT(SoulForOldMan)

 public:
  static constexpr float kStartSpeed = 2.0f;
  static constexpr float kAcceleration = 5.0f;
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr float kVelocityDamping = 0.9f;

  float speed = 0.0f;
  engine::Ref<engine::GameObject> target;

  void Start() override;
  void Update() override;
};

}  // namespace game
