#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A decoration of the hero's heart sparkles that keeps turning about its upright axis.
class HeartSparkles : public engine::Behaviour {
  ENGINE_COMPONENT(HeartSparkles)

 public:
  static constexpr float kDegreesPerSecond = 180.0f;

  void Update() override;
};

}  // namespace game
