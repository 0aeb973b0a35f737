/*
 * Eases a lady from the pose she had when taken to a fixed pose under the leaper's arm, over 0.7
 * seconds. Init records the start and end poses and switches the component on; Update blends
 * between them until the helper is done, then starts her tears and switches the component off. She
 * must already be the leaper's child when Init runs, because the poses are all local ones.
 */
#include "game/story/KidnappingSnatching.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/story/NPC.h"
#include "game/story/QuestGiver.h"

namespace game {
namespace {

engine::GameObject* ChildOf(engine::GameObject* parent, const char* path) {
  engine::Transform* found = parent ? parent->transform()->Find(path) : nullptr;
  return found ? found->gameObject() : nullptr;
}

void StartTears(engine::ParticleSystem* tears) {
  if (!tears) return;
  tears->emission().enabled = true;
  // A system that is already playing is left alone, so its tears don't restart.
  if (!tears->isPlaying()) tears->Play();
}

}  // namespace

void KidnappingSnatching::Init() {
  engine::GameObject* lady = ladyA ? ladyA->gameObject() : nullptr;
  if (!lady) return;
  engine::Transform* t = lady->transform();
  ladyAOrigLocalPosition = t->localPosition();
  ladyAOrigLocalQ = t->localRotation();
  ladyAOrigLocalScale = t->localScale();
  ladyALeftArm = ChildOf(lady, "Shoulders/LeftArm");
  ladyARightArm = ChildOf(lady, "Shoulders/RightArm");
  if (ladyALeftArm) ladyALeftArmOrigLocalQ = ladyALeftArm->transform()->localRotation();
  if (ladyARightArm) ladyARightArmOrigLocalQ = ladyARightArm->transform()->localRotation();
  ladyAEndLocalPosition = kEndLocalPosition;
  ladyAEndLocalQ = engine::Quaternion::Euler(0.0f, 0.0f, kEndDegrees);
  // If her recorded x scale is 1, the blend passes through 0 at t = 0.5 and she flips over; if it
  // is already -1, x doesn't change.
  ladyAEndLocalScale = {-1.0f, 1.0f, 1.0f};
  ladyALeftArmEndLocalQ = engine::Quaternion::Euler(0.0f, 0.0f, kLeftArmEndDegrees);
  ladyARightArmEndLocalQ = engine::Quaternion::Euler(0.0f, 0.0f, kRightArmEndDegrees);
  // Keeps the carried lady from bumping into things through her box.
  if (auto* box = lady->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  ssh = SmoothStepHelper::CreateWithDuration(kSeconds);
  SetEnabled(true);
  Update();
}

void KidnappingSnatching::Update() {
  engine::GameObject* lady = ladyA ? ladyA->gameObject() : nullptr;
  // She may be destroyed during the ease; the component then simply stops.
  if (!lady) {
    SetEnabled(false);
    return;
  }
  // Slow at both ends: a quarter of the way through the time, t is only about 0.16.
  const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  engine::Transform* tr = lady->transform();
  tr->SetLocalPosition(engine::Vector3::Lerp(ladyAOrigLocalPosition, ladyAEndLocalPosition, t));
  tr->SetLocalScale(engine::Vector3::Lerp(ladyAOrigLocalScale, ladyAEndLocalScale, t));
  tr->SetLocalRotation(engine::Quaternion::Slerp(ladyAOrigLocalQ, ladyAEndLocalQ, t));
  if (ladyALeftArm) {
    ladyALeftArm->transform()->SetLocalRotation(
        engine::Quaternion::Slerp(ladyALeftArmOrigLocalQ, ladyALeftArmEndLocalQ, t));
  }
  if (ladyARightArm) {
    ladyARightArm->transform()->SetLocalRotation(
        engine::Quaternion::Slerp(ladyARightArmOrigLocalQ, ladyARightArmEndLocalQ, t));
  }
  // Tested after the pose is written, so the last blend is applied before the component stops.
  if (!ssh.IsDone()) return;
  if (auto* quest = lady->GetComponent<QuestGiver>()) {
    StartTears(quest->kidnappingTearsLeftEye.get());
    StartTears(quest->kidnappingTearsRightEye.get());
  }
  SetEnabled(false);
}

}  // namespace game
