#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Kidnapping;
class NPC;

// The leaper sweeping the lady up under its arm: her pose eases from where she stood to lying
// across it, and her tears start once she is held.
class KidnappingSnatching : public engine::Behaviour {
  ENGINE_COMPONENT(KidnappingSnatching)

 public:
  static constexpr float kSeconds = 0.7f;
  // Her pose under the leaper's arm, relative to the leaper.
  static constexpr engine::Vector3 kEndLocalPosition = {-0.2589474f, 0.4400871f, 0.0f};
  static constexpr float kEndDegrees = 96.28f;
  static constexpr float kLeftArmEndDegrees = 144.1152f;
  static constexpr float kRightArmEndDegrees = 100.0087f;

  engine::Ref<Kidnapping> cutsceneController;
  engine::Ref<NPC> ladyA;
  SmoothStepHelper ssh;
  engine::Vector3 ladyAOrigLocalPosition;
  engine::Vector3 ladyAEndLocalPosition;
  engine::Quaternion ladyAOrigLocalQ;
  engine::Quaternion ladyAEndLocalQ;
  engine::Vector3 ladyAOrigLocalScale;
  engine::Vector3 ladyAEndLocalScale;
  engine::Ref<engine::GameObject> ladyALeftArm;
  engine::Ref<engine::GameObject> ladyARightArm;
  engine::Quaternion ladyALeftArmOrigLocalQ;
  engine::Quaternion ladyARightArmOrigLocalQ;
  engine::Quaternion ladyALeftArmEndLocalQ;
  engine::Quaternion ladyARightArmEndLocalQ;

  void Init();
  void Update() override;
};

}  // namespace game
