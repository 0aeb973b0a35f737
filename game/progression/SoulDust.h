#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A soul-dust decoration that keeps turning about its upright axis.
class SoulDust : public engine::Behaviour {
  ENGINE_COMPONENT(SoulDust)

 public:
  static constexpr float kDegreesPerSecond = 180.0f;

  void Update() override;
};

}  // namespace game
