#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Turns an object to face the other way by easing the sign of its x scale: right while the
// scale is positive, left while negative. Heroes turn faster than everyone else. On only
// while a turn runs.
class ObjectIsFlipping : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectIsFlipping)

 public:
  static constexpr float heroDuration = 0.12f;
  static constexpr float monsterDuration = 0.2f;

  SmoothStepHelper ssh;
  bool flippingToPositive = false;
  // The size of the x scale, read before the first frame.
  float abs = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void FlipToPositive();
  void FlipToNegative();
  // Faces the object towards a world x.
  void FlipTowardsX(float x);
  // Turns towards (or away from) a world x, a point straight ahead counting as on the right;
  // a turn already running that way is left to finish.
  void TurnRelativeTo(float x, bool towards);

 private:
  void StartTurn(bool toPositive);
  bool measured_ = false;
};

}  // namespace game
