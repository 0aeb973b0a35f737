/*
 * Snaps a hit monster's neck to a fixed angle, holds it there and then eases it back to zero.
 * Flinch disables the component and books StopFlinching by name; StopFlinching enables it again,
 * so that Update plays the recovery and switches itself off at the end. The monster's isFlinching
 * flag covers only the hold, so a patrol that waits on it moves again while the head is still
 * rising.
 */
#include "game/monsters/MonsterIsFlinching2.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Feeler.h"
#include "game/monsters/FeelerState.h"
#include "game/monsters/Monster.h"

namespace game {

void MonsterIsFlinching2::Flinch() {
  if (monster) monster->isFlinching = true;
  SetEnabled(false);
  SetNeckAngle(kFlinchAngle);
  // A new hit during the hold drops the pending StopFlinching, so the hold lasts its full time
  // from the latest hit.
  CancelInvoke();
  Invoke("StopFlinching", kFlinchSeconds);
  Feeler* f = FeelerOf();
  // The neck has just jumped to a new angle, so a tongue that is out is aimed at the hero again.
  if (f &&
      (f->state == FeelerState::ExtendingTongue || f->state == FeelerState::RetractingTongue)) {
    const Hero* h = monster ? monster->hero.get() : nullptr;
    if (h && h->bellyButtonPoint) {
      const engine::Vector3 belly = h->bellyButtonPoint->transform()->position();
      f->MakeTongueLookAtPosition({belly.x, belly.y});
    }
  }
}

// The lookup is kept once it succeeds; while there is no Feeler it is repeated on each call.
Feeler* MonsterIsFlinching2::FeelerOf() {
  if (!feeler) feeler = GetComponent<Feeler>();
  return feeler.get();
}

void MonsterIsFlinching2::StopFlinching() {
  if (monster) monster->isFlinching = false;
  healthyStartTime = engine::Time::time();
  healthyEndTime = healthyStartTime + kRecoverySeconds;
  SetEnabled(true);
}

void MonsterIsFlinching2::Update() {
  const float now = engine::Time::time();
  // The tongue hangs from the head and must keep pointing at the hero it reels in.
  Feeler* f = FeelerOf();
  engine::Transform* tongue = f && f->state == FeelerState::RetractingTongue && f->tongue
                                  ? f->tongue->transform()
                                  : nullptr;
  // The world rotation is taken before the neck turns and put back afterwards, so the turning head
  // does not swing the tongue off its line.
  const engine::Quaternion tongueRotation =
      tongue ? tongue->rotation() : engine::Quaternion::identity();
  // Halfway through, at 0.1 s of 0.2 s, the fraction is 0.5 and the neck stands at 8.2 degrees.
  SetNeckAngle(
      engine::Mathf::SmoothStep(kFlinchAngle, 0.0f, (now - healthyStartTime) / kRecoverySeconds));
  if (tongue) tongue->SetRotation(tongueRotation);
  if (now >= healthyEndTime) {
    SetNeckAngle(0.0f);
    SetEnabled(false);
  }
}

void MonsterIsFlinching2::SetNeckAngle(float degrees) {
  if (!neck) return;
  neck->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

// The name must match the string given to Invoke in Flinch.
const engine::MethodTable& MonsterIsFlinching2::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("StopFlinching", &MonsterIsFlinching2::StopFlinching)});
  return t;
}

}  // namespace game
