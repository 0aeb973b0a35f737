/*
 * Runs one swing of the flail as a cycle of timed phases: IdleIn, GoingOut, SpinningMax, GoingIn
 * and back to IdleIn. Update turns the whole transform about the hand, while the phase sets how
 * far the ball and links lie along local x. A single timer, ssh, is replaced at each change of
 * phase, so its percentage refers to the current phase alone. StartSpinning switches the component
 * on and Update switches it off once the chain is in.
 */
#include "game/monsters/FlailKnightBallSpinner.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/FlailKnight.h"
#include "game/monsters/FlailKnightBall.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

namespace {

const char* StateName(FlailKnightBallSpinnerState s) {
  switch (s) {
    case FlailKnightBallSpinnerState::IdleIn:
      return "IdleIn";
    case FlailKnightBallSpinnerState::GoingOut:
      return "GoingOut";
    case FlailKnightBallSpinnerState::SpinningMax:
      return "SpinningMax";
    case FlailKnightBallSpinnerState::GoingIn:
      return "GoingIn";
  }
  return "?";
}

void SetLocalX(engine::Transform& t, float x) {
  engine::Vector3 p = t.localPosition();
  p.x = x;
  t.SetLocalPosition(p);
}

}  // namespace

void FlailKnightBallSpinner::Awake() {
  // The chain starts drawn in.
  SetBallX(0.0f);
}

float FlailKnightBallSpinner::BallX() const {
  return ball ? ball->transform()->localPosition().x : 0.0f;
}

// Spreads the links evenly between hand and ball. With four links and x = 1.4 they sit at 0, 0.35,
// 0.7 and 1.05; dividing by n keeps the last one short of the ball.
void FlailKnightBallSpinner::SetBallX(float x) {
  if (ball) SetLocalX(*ball->transform(), x);
  const std::size_t n = links.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!links[i]) continue;
    SetLocalX(*links[i]->transform(),
              engine::Mathf::Lerp(0.0f, x, static_cast<float>(i) / static_cast<float>(n)));
  }
}

void FlailKnightBallSpinner::StartSpinning() {
  // A swing in progress is not restarted, which would snap the chain back to the hand.
  if (state != FlailKnightBallSpinnerState::IdleIn) return;
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  state = FlailKnightBallSpinnerState::GoingOut;
  PlayForHero(knight ? knight->hero.get() : nullptr, spinStartSound.get());
  SetEnabled(true);
}

void FlailKnightBallSpinner::Update() {
  if (state == FlailKnightBallSpinnerState::IdleIn) return;
  engine::Transform* t = transform();
  engine::Vector3 angles = t->localEulerAngles();
  // At the default 540 degrees per second a full turn takes two thirds of a second.
  angles.z += rotationSpeed * engine::Time::deltaTime();
  t->SetLocalEulerAngles(angles);

  float x = BallX();
  switch (state) {
    case FlailKnightBallSpinnerState::GoingOut:
      x = engine::Mathf::SmoothStep(0.0f, distance, ssh.GetPercentage());
      if (ssh.IsDone()) {
        state = FlailKnightBallSpinnerState::SpinningMax;
        // Full reach is held for a random time, so the length of a swing varies. With the defaults
        // it lasts 0.6 s out, 0.5 to 1 s held and 0.45 s in.
        ssh = SmoothStepHelper::CreateWithDuration(
            engine::Random::Range(kMinSpinMaxSeconds, kMaxSpinMaxSeconds));
      }
      break;
    case FlailKnightBallSpinnerState::SpinningMax:
      if (ssh.IsDone()) {
        state = FlailKnightBallSpinnerState::GoingIn;
        ssh = SmoothStepHelper::CreateWithDuration(duration * kGoingInShare);
      }
      break;
    case FlailKnightBallSpinnerState::GoingIn:
      x = engine::Mathf::SmoothStep(distance, 0.0f, ssh.GetPercentage());
      if (ssh.IsDone()) {
        // Set exactly, so the next swing starts from a fully drawn chain.
        x = 0.0f;
        state = FlailKnightBallSpinnerState::IdleIn;
      }
      break;
    case FlailKnightBallSpinnerState::IdleIn:
      break;
  }
  SetBallX(x);

  // One woosh each time the ball comes down past a line a quarter of the way to the hero.
  if (state != FlailKnightBallSpinnerState::IdleIn && ball) {
    const Hero* h = knight ? knight->hero.get() : nullptr;
    const engine::Vector3 at = t->position();
    const float heroY = h ? h->transform()->position().y : at.y;
    // With the hand at height 0 and the hero at -4 the line lies at -1. Without a hero it lies at
    // the hand's own height.
    const float line = engine::Mathf::Lerp(at.y, heroY, 0.25f);
    const float ballY = ball->transform()->position().y;
    // The flag is set again only when the ball rises above the line, so one pass down makes one
    // sound.
    if (waitingToWoosh && line >= ballY) {
      PlayForHero(h, ball->wooshSound.get());
      waitingToWoosh = false;
    } else if (!waitingToWoosh && line < ballY) {
      waitingToWoosh = true;
    }
  }
  // Comes last, so the chain is placed at 0 before updates stop.
  if (state == FlailKnightBallSpinnerState::IdleIn) SetEnabled(false);
}

void FlailKnightBallSpinner::DumpFields(engine::Fields& fields) const {
  fields.Add("state", StateName(state));
  fields.Add("stateEndsAt", ssh.endTime);
  fields.Add("ballDistance", BallX());
}

}  // namespace game
