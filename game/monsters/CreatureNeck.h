#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Creature;
class Hero;

// The idle nod of a head, on the neck object. It keeps its rhythm while it holds still for a
// flinch or a conversation.
class CreatureNeck : public engine::Behaviour {
  ENGINE_COMPONENT(CreatureNeck)

 public:
  static constexpr float kNodDegrees = 1.5f;

  SmoothStepHelper ssh;
  bool movingUp = false;
  // Seconds per half-nod.
  float duration = 1.0f;
  // The tilted pose.
  engine::Quaternion q;
  engine::Ref<Creature> creature;
  engine::Ref<Hero> hero;

  // Restarts the current half-nod.
  void BeginMoving();

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
