#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Feeler;
class Monster;

// The short head jerk of a hit monster, and the recovery back to upright.
class MonsterIsFlinching2 : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterIsFlinching2)

 public:
  // Degrees of the jerk about the view axis, and how long the jerk and the recovery last.
  static constexpr float kFlinchAngle = 16.4f;
  static constexpr float kFlinchSeconds = 0.2f;
  static constexpr float kRecoverySeconds = 0.2f;

  engine::Ref<Monster> monster;
  engine::Ref<engine::GameObject> neck;
  bool isFlinching = false;
  float healthyStartTime = 0.0f;
  float healthyEndTime = 0.0f;
  engine::Ref<Feeler> feeler;

  void Flinch();
  // Called by name.
  void StopFlinching();

  void Update() override;
  const engine::MethodTable& Methods() const override;

 private:
  Feeler* FeelerOf();
  void SetNeckAngle(float degrees);
};

}  // namespace game
