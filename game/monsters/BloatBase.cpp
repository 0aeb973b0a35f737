/*
 * Provides set-up, sighting and two endless pose loops for the bloat kinds. InitBloatBody has to
 * run first, as it links the monster and draws the first sway and swing. From then on
 * UpdateNeckRotation and UpdateArmRotations blend between a start and an end rotation, and ask for
 * new targets when their timers are done.
 */
#include "game/monsters/BloatBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

void SetOn(engine::Behaviour* b, bool on) {
  if (b && b->enabled() != on) b->SetEnabled(on);
}

engine::Quaternion WithLocalZ(const engine::Transform& t, float z) {
  const engine::Vector3 e = t.localEulerAngles();
  return engine::Quaternion::Euler(e.x, e.y, z);
}

}  // namespace

void BloatBase::InitBloatBody(Hero* newHero) {
  hero = newHero;
  // A reference that is already set is kept; the lookup fills an empty one.
  if (!monster) monster = GetComponent<Monster>();
  if (!monsterIsPatrolling) monsterIsPatrolling = GetComponent<MonsterIsPatrolling>();
  if (monster) monster->SetUpForKind("Character_Bloat", newHero, &LevelCreator::bloatStats);
  timeLastExclaimed = -2.0f;
  canSeeHero = false;
  timeLastSawHero = 0.0f;
  attackSpeed = Monster::AttackSpeedFor(newHero);
  SetNewNeckTargets();
  SetNewArmTargets();
  if (neck) origNeckPosition = neck->transform()->localPosition();
}

bool BloatBase::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

bool BloatBase::IsFrozen() const {
  return monster && monster->iciclesAreActive;
}

bool BloatBase::IsVisible() const {
  return spriteRenderer && spriteRenderer->isVisible();
}

bool BloatBase::CanSeeHero() {
  if (monster) {
    // The monster gets this body's hero before it looks for the nearest, so both work from the
    // same target; the answer may be another hero.
    monster->hero = hero;
    hero = monster->RetargetNearestHero(true);
  }
  Hero* h = hero.get();
  // A sighting stamps the time but leaves canSeeHero alone, which Exclaim raises; a miss clears
  // it.
  if (h && h->IsInViewFromPosition(transform()->position())) {
    timeLastSawHero = engine::Time::time();
    return true;
  }
  canSeeHero = false;
  return false;
}

void BloatBase::Exclaim() {
  // Keeps the exclamation to one per sighting, until canSeeHero is cleared again.
  if (canSeeHero) return;
  if (monster) monster->Exclaim();
  canSeeHero = true;
  StopPatrolling();
  SetOn(GetComponent<MonsterAlwaysFacesHero>(), true);
}

void BloatBase::StopPatrolling() {
  if (monsterIsPatrolling) monsterIsPatrolling->StopForAttack();
}

void BloatBase::ResetBody() {
  if (fastClickingSound) fastClickingSound->Stop();
  canSeeHero = false;
  SetOn(GetComponent<MonsterAlwaysFacesHero>(), false);
  SetOn(monsterIsPatrolling.get(), true);
}

void BloatBase::SetNewNeckTargets() {
  sshNeck = SmoothStepHelper::CreateWithDuration(
      Frozen(engine::Random::Range(kMinNeckSeconds, kMaxNeckSeconds)));
  if (!neck) return;
  const engine::Transform& t = *neck->transform();
  // Starting from the current rotation keeps the head from jumping between sways.
  neckQStart = t.localRotation();
  neckQEnd = WithLocalZ(t, engine::Random::Range(neckZMin, neckZMax));
  // UpdateNeckRotation calls back here when the timer is done, so the new timer must have a length
  // above zero or the two would call each other without end.
  UpdateNeckRotation();
}

void BloatBase::UpdateNeckRotation() {
  if (neck) {
    const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, sshNeck.GetPercentage());
    neck->transform()->SetLocalRotation(engine::Quaternion::Slerp(neckQStart, neckQEnd, p));
  }
  if (sshNeck.IsDone()) SetNewNeckTargets();
}

void BloatBase::SetNewArmTargets() {
  if (rightArm) {
    const engine::Transform& t = *rightArm->transform();
    // armState turns the direction round. From 0 the right arm goes from 25 to -25 degrees, then
    // from -25 to 25, so a swing begins where the last one ended.
    if (armState == 1) {
      armQA = WithLocalZ(t, -armZ);
      armQB = WithLocalZ(t, armZ);
      armState = 0;
    } else {
      armQA = WithLocalZ(t, armZ);
      armQB = WithLocalZ(t, -armZ);
      armState = 1;
    }
  }
  sshArms = SmoothStepHelper::CreateWithDuration(Frozen(kArmSeconds));
  UpdateArmRotations();
}

void BloatBase::UpdateArmRotations() {
  const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, sshArms.GetPercentage());
  if (rightArm) rightArm->transform()->SetLocalRotation(engine::Quaternion::Slerp(armQA, armQB, p));
  // The same two rotations in reverse order make the left arm swing against the right.
  if (leftArm) leftArm->transform()->SetLocalRotation(engine::Quaternion::Slerp(armQB, armQA, p));
  if (sshArms.IsDone()) SetNewArmTargets();
}

void BloatBase::OnDisable() {
  // Drops pending calls by name, such as a Slay scheduled by a neighbour's blast.
  CancelInvoke();
  canSeeHero = false;
}

}  // namespace game
