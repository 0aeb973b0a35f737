#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// An older jitter of a hit body: 0.05 s of shaking about where it stood, then it removes itself.
class MonsterIsFlinching : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterIsFlinching)

 public:
  static constexpr float kSeconds = 0.05f;
  static constexpr float kReach = 0.05f;

  engine::Vector3 originalPosition;
  float endTime = 0.0f;

  void Start() override;
  void Update() override;
};

}  // namespace game
