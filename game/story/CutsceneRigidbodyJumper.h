#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// Makes the speaker of a story scene give a small hop as his line starts.
class CutsceneRigidbodyJumper : public engine::Behaviour {
  ENGINE_COMPONENT(CutsceneRigidbodyJumper)

 public:
  static constexpr float kMinHopForce = 125.0f;
  static constexpr float kMaxHopForce = 135.0f;

  engine::Ref<engine::Rigidbody2D> rigidbodyToJump;

  // The new speaker hops at once; none for a silent step.
  void SetRigidbody(engine::Rigidbody2D* r);
  void MakeRigidbodyJump();
};

}  // namespace game
