/*
 * Swings an arm by easing from qA to qB on a timer and swapping the two when it runs out; being
 * calm or angry only changes which pair of rotations and which duration feed that loop.
 */
#include "game/monsters/LeaperArm.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

void LeaperArm::Start() {
  engine::Transform* t = transform();
  auto poseAt = [t](float z) {
    t->SetLocalEulerZ(z);
    return t->localRotation();
  };
  qAAngry = poseAt(kAngryA);
  qBAngry = poseAt(kAngryB);
  qAIdle = poseAt(kIdleA);
  qBIdle = poseAt(kIdleB);
  qA = qAIdle;
  qB = qBIdle;
  if (gameObject()->name() == "LeftArm") {
    // The two arms swing in opposite phase.
    std::swap(qAAngry, qBAngry);
    std::swap(qAIdle, qBIdle);
    // Swapping the ends puts qA back on the new qAIdle, here the -35 degree pose, and also starts
    // the timer that the other arm gets below.
    SwitchQuaternions();
  } else {
    ssh = SmoothStepHelper::CreateWithDuration(duration);
  }
}

void LeaperArm::SwitchQuaternions() {
  const float speed = leaper ? leaper->attackSpeed : 1.0f;
  // At an attackSpeed of 0.5 an angry half-swing takes 0.15 * 0.5 = 0.075 s; a calm one ignores
  // the factor.
  ssh = SmoothStepHelper::CreateWithDuration(isAngry ? fastDuration * speed : duration);
  std::swap(qA, qB);
}

void LeaperArm::Update() {
  const Monster* m = leaper ? leaper->monster.get() : nullptr;
  if (m && m->monsterIsStunned && m->monsterIsStunned->isStunned) return;
  if (!isAngry && m && m->health < m->maxHealth) BecomeAngry();
  transform()->SetLocalRotation(
      engine::Quaternion::Lerp(qA, qB, engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage())));
  if (ssh.IsDone()) SwitchQuaternions();
}

void LeaperArm::BecomeAngry() {
  isAngry = true;
  qA = qAAngry;
  qB = qBAngry;
}

void LeaperArm::InitIdle() {
  isAngry = false;
  qA = qAIdle;
  qB = qBIdle;
}

}  // namespace game
