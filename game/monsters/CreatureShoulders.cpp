#include "game/monsters/CreatureShoulders.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace game {

void CreatureShoulders::Start() {
  engine::Transform* t = transform();
  t->SetLocalEulerZ(kSwayDegrees);
  qA = t->localRotation();
  t->SetLocalEulerZ(-kSwayDegrees);
  qB = t->localRotation();
  t->SetLocalRotation(engine::Quaternion::identity());
  origY = t->localPosition().y;
  BeginMoving();
  ssh.endTime -= engine::Random::Range(0.0f, duration);
}

void CreatureShoulders::BeginMoving() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
}

void CreatureShoulders::Update() {
  engine::Transform* t = transform();
  const float p = ssh.GetPercentage();
  const float blend = engine::Mathf::SmoothStep(0.0f, 1.0f, p);
  engine::Vector3 local = t->localPosition();
  if (movingUp) {
    local.y = origY + engine::Mathf::SmoothStep(0.0f, kRise, p);
    t->SetLocalRotation(engine::Quaternion::Lerp(qA, qB, blend));
  } else {
    local.y = origY + engine::Mathf::SmoothStep(kRise, 0.0f, p);
    t->SetLocalRotation(engine::Quaternion::Lerp(qB, qA, blend));
  }
  t->SetLocalPosition(local);
  if (engine::Time::time() >= ssh.endTime) {
    movingUp = !movingUp;
    BeginMoving();
  }
}

}  // namespace game
