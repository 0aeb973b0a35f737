/*
 * Declares the recoil's timings and the start and goal poses it blends between. One timer and one
 * pair of head rotations serve both the knock and the recovery, so each step refills them before
 * it runs.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class HydraHead;

enum class HydraFlinchState {
  Flinching = 1,
  Recovering = 2,
};

// A struck hydra head's recoil: knocked back and up, silent, then turning back to its target.
class HydraHeadFlinch : public engine::Behaviour {
  ENGINE_COMPONENT(HydraHeadFlinch)

 public:
  static constexpr float kKnockXMin = 1.5f;
  static constexpr float kKnockXMax = 2.0f;
  static constexpr float kKnockYMin = 0.4f;
  static constexpr float kKnockYMax = 0.5f;
  static constexpr float kTiltDegrees = 30.0f;
  // The same angle as 347, a little under halfway from the jaw's closed 364.259 to its opened
  // 325.6481.
  static constexpr float kJawFlinchZ = -13.0f;
  // Knock, pause and recovery add up to about 1.05 to 1.6 seconds, during which the head neither
  // aims by itself nor spits.
  static constexpr float kFlinchMin = 0.2f;
  static constexpr float kFlinchMax = 0.3f;
  static constexpr float kPauseMin = 0.1f;
  static constexpr float kPauseMax = 0.3f;
  static constexpr float kRecoverMin = 0.75f;
  static constexpr float kRecoverMax = 1.0f;
  // Not scaled by the attack speed.
  static constexpr float kSecondSpitMin = 0.25f;
  static constexpr float kSecondSpitMax = 1.0f;

  SmoothStepHelper ssh;
  float origZAngle = 0.0f;
  engine::Vector3 origPosition;
  engine::Vector3 targetPosition;
  engine::Quaternion origQ;
  // A world rotation, fixed during the knock but renewed each frame of the recovery.
  engine::Quaternion targetQ;
  HydraFlinchState state = HydraFlinchState::Flinching;
  engine::Quaternion origJawLocalQ;
  engine::Quaternion targetJawLocalQ;
  engine::Ref<HydraHead> head;

  void Awake() override;
  void Update() override;
  void Flinch();
  void BeginRecovering();
  void Unflinch();

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
