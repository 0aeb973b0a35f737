#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// The carried lady's struggle: her arms swing back and forth and she wriggles, until she is
// gone.
class KidnappingThrashing : public engine::Behaviour {
  ENGINE_COMPONENT(KidnappingThrashing)

 public:
  static constexpr float kSwingSeconds = 0.3f;
  static constexpr float kFirstWriggle = 0.7f;
  static constexpr float kWriggleInterval = 0.1f;
  static constexpr float kWriggleMinDegrees = 95.28f;
  static constexpr float kWriggleMaxDegrees = 97.28f;

  engine::Ref<engine::GameObject> leftArm;
  engine::Ref<engine::GameObject> rightArm;
  engine::Quaternion leftArmQA;
  engine::Quaternion leftArmQB;
  engine::Quaternion rightArmQA;
  engine::Quaternion rightArmQB;
  SmoothStepHelper ssh;

  const engine::MethodTable& Methods() const override;
  void Init();
  void SwitchDirections();
  // Called by name, again and again.
  void Wriggle();
  void LateUpdate() override;
};

}  // namespace game
