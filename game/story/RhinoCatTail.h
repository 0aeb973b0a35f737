#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Ve Zavizaz's tail swings its pivot (the tail's parent) up and down while it is on screen.
class RhinoCatTail : public engine::Behaviour {
  ENGINE_COMPONENT(RhinoCatTail)

 public:
  static constexpr float kDownDegrees = 24.38f;
  static constexpr float kUpDegrees = -17.7f;

  SmoothStepHelper ssh;
  // Seconds per leg of the swing.
  float duration = 0.8f;
  bool movingUp = false;
  engine::Quaternion qUp;
  engine::Quaternion qDown;

  void ChangeDirection();

  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace game
