#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Leaper;

// One of a leaper's bladed arms: swings between two rotations, slowly while calm and fast,
// high and wide while angry (the tell that it is about to leap).
class LeaperArm : public engine::Behaviour {
  ENGINE_COMPONENT(LeaperArm)

 public:
  // The z angles of the angry and the calm swings (degrees).
  static constexpr float kAngryA = 145.0f;
  static constexpr float kAngryB = 60.0f;
  static constexpr float kIdleA = 35.0f;
  static constexpr float kIdleB = -35.0f;

  SmoothStepHelper ssh;
  // Seconds of one calm half-swing, and of an angry one before the attack-speed factor.
  float duration = 1.0f;
  float fastDuration = 0.15f;
  engine::Quaternion qA;
  engine::Quaternion qB;
  engine::Ref<Leaper> leaper;
  engine::Quaternion qAIdle;
  engine::Quaternion qBIdle;
  engine::Quaternion qAAngry;
  engine::Quaternion qBAngry;
  bool isAngry = false;

  void BecomeAngry();
  void InitIdle();
  void SwitchQuaternions();

  void Start() override;
  void Update() override;
};

}  // namespace game
