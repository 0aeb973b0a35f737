#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Bobs a dropped item up and down: it jumps 0.55 up at its first frame and then swings 0.1
// above and below that height.
class DroppedLootFloating : public engine::Behaviour {
  ENGINE_COMPONENT(DroppedLootFloating)

 public:
  enum class Direction { Up = 1, Down = 2 };

  static constexpr float kLift = 0.55f;
  static constexpr float kSwing = 0.1f;
  static constexpr float kMinDuration = 1.3f;
  static constexpr float kMaxDuration = 1.7f;

  // Local heights of the swing.
  float topY = 0.0f;
  float botY = 0.0f;
  float startFloatTime = 0.0f;
  float endFloatTime = 0.0f;
  Direction direction = Direction::Up;
  // Seconds per half swing.
  float duration = 0.0f;

  void Start() override;
  void Update() override;
};

}  // namespace game
