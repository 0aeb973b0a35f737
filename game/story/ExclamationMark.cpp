/*
 * Moves a mark up and down above a talking point, one timed half of the bob after another. Update
 * places the mark and calls ChangeDirection when the timer runs out.
 */
#include "game/story/ExclamationMark.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace game {

void ExclamationMark::OnEnable() {
  // False makes ChangeDirection choose the upward half first.
  isMovingUp = false;
  yDistance = kBobHeight;
  ChangeDirection();
}

void ExclamationMark::ChangeDirection() {
  ssh = SmoothStepHelper::CreateWithDuration(kBobSeconds);
  if (isMovingUp) {
    yStart = yDistance;
    yEnd = 0.0f;
    isMovingUp = false;
  } else {
    yStart = 0.0f;
    yEnd = yDistance;
    isMovingUp = true;
  }
}

void ExclamationMark::Update() {
  if (talkingPoint) {
    // The lift runs from 0.2 to 0.32; halfway through either half it is 0.26. It is added to the
    // speaker's current position, so errors do not build up.
    const float lift = engine::Mathf::SmoothStep(yStart, yEnd, ssh.GetPercentage()) + kHeight;
    transform()->SetPosition(talkingPoint->transform()->position() +
                             engine::Vector3{0.0f, lift, 0.0f});
  }
  if (ssh.IsDone()) ChangeDirection();
}

void ExclamationMark::DumpFields(engine::Fields& fields) const {
  fields.Add("isMovingUp", isMovingUp);
  fields.Add("talkingPoint", talkingPoint ? talkingPoint->gameObject()->name() : std::string());
}

}  // namespace game
