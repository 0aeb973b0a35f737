/*
 * Makes the carried lady struggle by swinging her arms between two poses and jittering her body's
 * angle. Init starts both motions: LateUpdate drives the arms and swaps their ends after each 0.3
 * second swing, while Wriggle sets its own next timer. Nothing here stops either of them.
 */
#include "game/story/KidnappingThrashing.h"

#include <utility>

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {
namespace {

// The two poses each arm swings between (z degrees).
constexpr float kLeftArmA = 87.10999f;
constexpr float kLeftArmB = 164.33f;
constexpr float kRightArmA = 206.32f;
constexpr float kRightArmB = 88.19999f;

}  // namespace

const engine::MethodTable& KidnappingThrashing::Methods() const {
  static const engine::MethodTable table{engine::Method("Wriggle", &KidnappingThrashing::Wriggle)};
  return table;
}

void KidnappingThrashing::Init() {
  leftArmQA = engine::Quaternion::Euler(0.0f, 0.0f, kLeftArmA);
  leftArmQB = engine::Quaternion::Euler(0.0f, 0.0f, kLeftArmB);
  rightArmQA = engine::Quaternion::Euler(0.0f, 0.0f, kRightArmA);
  rightArmQB = engine::Quaternion::Euler(0.0f, 0.0f, kRightArmB);
  // Also creates the swing timer that LateUpdate reads. Because of the swap the first swing runs
  // from B to A, the left arm going from 164.33 to about 87.11 degrees.
  SwitchDirections();
  SetEnabled(true);
  // The delay equals KidnappingSnatching's 0.7 seconds, so the jitter starts as her tilt is
  // completed.
  Invoke("Wriggle", kFirstWriggle);
}

void KidnappingThrashing::SwitchDirections() {
  std::swap(leftArmQA, leftArmQB);
  std::swap(rightArmQA, rightArmQB);
  ssh = SmoothStepHelper::CreateWithDuration(kSwingSeconds);
}

void KidnappingThrashing::Wriggle() {
  engine::Transform* t = transform();
  engine::Vector3 angles = t->localRotation().eulerAngles();
  // One degree either side of 96.28, the angle at which KidnappingSnatching leaves her.
  angles.z = engine::Random::Range(kWriggleMinDegrees, kWriggleMaxDegrees);
  t->SetLocalRotation(engine::Quaternion::Euler(angles));
  Invoke("Wriggle", kWriggleInterval);
}

// Runs after Update, so on arms that KidnappingSnatching is also turning, this swing is the one
// seen.
void KidnappingThrashing::LateUpdate() {
  const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  if (leftArm) {
    leftArm->transform()->SetLocalRotation(engine::Quaternion::Slerp(leftArmQA, leftArmQB, t));
  }
  if (rightArm) {
    rightArm->transform()->SetLocalRotation(engine::Quaternion::Slerp(rightArmQA, rightArmQB, t));
  }
  if (ssh.IsDone()) SwitchDirections();
}

}  // namespace game
