#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioSource;
}

namespace game {

class FlailKnight;
class FlailKnightBall;

enum class FlailKnightBallSpinnerState : int32_t {
  IdleIn = 1,
  GoingOut = 2,
  SpinningMax = 3,
  GoingIn = 4,
};

// The flail of a flail knight: turns about the hand and lets the chain out to the ball and in
// again, one swing at a time. On only while a swing runs.
class FlailKnightBallSpinner : public engine::Behaviour {
  ENGINE_COMPONENT(FlailKnightBallSpinner)

 public:
  static constexpr float kMinSpinMaxSeconds = 0.5f;
  static constexpr float kMaxSpinMaxSeconds = 1.0f;
  // Drawing the chain in takes this share of letting it out.
  static constexpr float kGoingInShare = 0.75f;

  engine::Ref<FlailKnight> knight;
  engine::Ref<FlailKnightBall> ball;
  FlailKnightBallSpinnerState state = FlailKnightBallSpinnerState::IdleIn;
  // Degrees per second.
  float rotationSpeed = 540.0f;
  // Seconds to let the chain out.
  float duration = 0.6f;
  // The ball's distance from the hand at full swing (world units).
  float distance = 1.4f;
  // The running swing; a stun holds it for the length of the stun.
  SmoothStepHelper ssh;
  // Tagged "FlailKnightLink", from the hand out.
  std::vector<engine::Ref<engine::GameObject>> links;
  bool waitingToWoosh = false;
  engine::Ref<engine::AudioSource> spinStartSound;

  void StartSpinning();

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void SetBallX(float x);
  float BallX() const;
};

}  // namespace game
