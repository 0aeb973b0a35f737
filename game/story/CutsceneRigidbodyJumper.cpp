/*
 * Gives each newly set speaker's body one random upward push; setting null drops pending calls and
 * clears the body, so a later call does nothing.
 */
#include "game/story/CutsceneRigidbodyJumper.h"

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void CutsceneRigidbodyJumper::SetRigidbody(engine::Rigidbody2D* r) {
  CancelInvoke();
  rigidbodyToJump = r;
  if (r) MakeRigidbodyJump();
}

void CutsceneRigidbodyJumper::MakeRigidbodyJump() {
  CancelInvoke();
  if (!rigidbodyToJump) return;
  rigidbodyToJump->AddForce({0.0f, engine::Random::Range(kMinHopForce, kMaxHopForce)});
}

}  // namespace game
