/*
 * Holds the state of one swing, two local rotations and a timer, all replaced together when the
 * next swing begins.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// The swaying base of a hydra's neck.
class HydraBodyBase : public engine::Behaviour {
  ENGINE_COMPONENT(HydraBodyBase)

 public:
  // Angles are in degrees, swing lengths in seconds.
  static constexpr float kMinZ = 207.0f;
  static constexpr float kMaxZ = 305.0f;
  static constexpr float kSwingMin = 0.9f;
  static constexpr float kSwingMax = 2.0f;

  engine::Quaternion startQ;
  engine::Quaternion endQ;
  SmoothStepHelper ssh;

  void Start() override;
  void Update() override;
  void SetNewQuaternions();
};

}  // namespace game
