/*
 * Eases the local height between two ends, so the bob adds to the parent's glide.
 */
#include "game/story/DidorBody.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void DidorBody::Start() {
  ChangeDirection();
}

void DidorBody::ChangeDirection() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  // False here means this leg rises, from -0.5 to 0.5; the flip below then makes the flag match.
  yA = movingUp ? kBobHeight : -kBobHeight;
  yB = -yA;
  movingUp = !movingUp;
}

void DidorBody::Update() {
  engine::Vector3 p = transform()->localPosition();
  p.y = engine::Mathf::SmoothStep(yA, yB, ssh.GetPercentage());
  transform()->SetLocalPosition(p);
  if (ssh.IsDone()) ChangeDirection();
}

}  // namespace game
