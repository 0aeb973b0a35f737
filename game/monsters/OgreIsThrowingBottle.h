#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"
#include "game/monsters/OgreThrowingState.h"

namespace game {

class Ogre;

// While on: the arm winds up over the ogre's head (the tell), swings forward and lets go of
// the bottle part-way through the swing, then hands back to holding a new bottle.
class OgreIsThrowingBottle : public engine::Behaviour {
  ENGINE_COMPONENT(OgreIsThrowingBottle)

 public:
  // Seconds before the attack-speed factor, and the arm's end angles (degrees).
  static constexpr float kWindUpSeconds = 0.5f;
  static constexpr float kReleaseSeconds = 0.3f;
  static constexpr float kLetGoSeconds = 0.15f;
  static constexpr float kWindUpAngle = 212.0f;
  static constexpr float kReleaseAngle = 102.0f;
  static constexpr float kThrowForceX = 250.0f;
  static constexpr float kThrowForceY = 125.0f;
  static constexpr float kThrownScale = 0.2f;
  static constexpr float kThrownInertia = 0.02f;
  static constexpr float kMinThrowPitch = 0.85f;
  static constexpr float kMaxThrowPitch = 1.15f;

  OgreThrowingState state = OgreThrowingState::WindingUp;
  engine::Quaternion startQ;
  engine::Quaternion endQ;
  SmoothStepHelper ssh;
  engine::Ref<Ogre> ogre;

  void WindUp();
  void Release();
  // Called by name.
  void LetGo();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void SwingTo(float seconds, float angle);
};

}  // namespace game
