/*
 * Runs a ranged monster's attack as a chain of delayed calls passed between this class and its two
 * arm behaviours. Update watches for a hero and starts the chain at first sight. BeginRaisingArms
 * tests the line of fire, the raising behaviour ends by queuing CastFlameBall, that queues the
 * lowering, and the end of the lowering queues the next raise. Update calls CancelInvoke before it
 * starts the chain again, or two chains could run side by side. At attackSpeed 1 a full round
 * takes about 1.9 to 2.35 s.
 */
#include "game/monsters/FireMage.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/FireMageFlameBall.h"
#include "game/monsters/FireMageIsFloating.h"
#include "game/monsters/FireMageIsLoweringArms.h"
#include "game/monsters/FireMageIsRaisingArms.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

// An object without the facing behaviour is left alone, and one already in the wanted state is not
// switched again.
void SetFacing(engine::GameObject& go, bool on) {
  if (auto* facing = go.GetComponent<MonsterAlwaysFacesHero>(); facing && facing->enabled() != on) {
    facing->SetEnabled(on);
  }
}

}  // namespace

void FireMage::Init(Hero* newHero) {
  hero = newHero;
  if (!monster) monster = GetComponent<Monster>();
  if (monster) monster->SetUpForKind("Character_FireMage", newHero, &LevelCreator::fireMageStats);
  // It multiplies delays, so a higher value makes a slower mage: at 1.5 the 0.2 s cast delay
  // becomes 0.3 s.
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

bool FireMage::BodyOnScreen() const {
  return spriteRenderer && spriteRenderer->isVisible();
}

void FireMage::Update() {
  if (!monster || IsStunned() || !BodyOnScreen()) return;
  hero = monster->RetargetNearestHero(true);
  Hero* h = hero.get();
  const bool seen = h && h->IsInViewFromPosition(transform()->position());
  MonsterIsPatrolling* patrol = monsterIsPatrolling.get();
  if (seen) {
    timeLastSawHero = engine::Time::time();
    if (patrol && patrol->enabled()) patrol->SetEnabled(false);
    // Only the first frame of a sighting gets past here; later frames just refresh the time and
    // keep the patrol off.
    if (canSeeHero) return;
    canSeeHero = true;
    CancelInvoke();
    monster->Exclaim();
    RaiseArmsInAMoment();
    if (patrol) patrol->StopForAttack();
    SetFacing(*gameObject(), true);
    return;
  }
  if (canSeeHero) {
    // Losing sight does not cancel the attack chain; steps already queued still run.
    canSeeHero = false;
    SetFacing(*gameObject(), false);
    return;
  }
  // The time stays 0 until a hero has been seen, so a mage that never met one skips this. Last
  // sight at 10 s means giving up from 12 s on, once any turn is over. Enabling the patrol keeps
  // the branch from repeating. The lowering ends by queuing another raise, so the mage goes on
  // testing for a shot while it patrols.
  if (patrol && !patrol->enabled() && timeLastSawHero > 0.0f &&
      engine::Time::time() >= timeLastSawHero + kGiveUpSeconds && !patrol->isTurning) {
    CancelInvoke();
    BeginLoweringArms();
    patrol->SetEnabled(true);
  }
}

void FireMage::RaiseArmsInAMoment() {
  Invoke("BeginRaisingArms", engine::Random::Range(kMinRaiseDelay, kMaxRaiseDelay) * attackSpeed);
}

void FireMage::BeginRaisingArms() {
  // Off screen the chain ends here with nothing queued. OnCameIntoView clears canSeeHero, so the
  // next sighting in Update starts it anew.
  if (!gameObject()->activeInHierarchy() || !BodyOnScreen()) return;
  Hero* h = hero.get();
  bool clear = false;
  if (h && !h->isStealthed) {
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 d = (h->transform()->position() - from).normalized();
    // The hero must be the first thing the ray meets on the masked layers; whatever stands nearer
    // on them blocks the shot.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        {from.x, from.y}, {d.x, d.y}, engine::Mathf::Infinity, kLineOfFireMask);
    clear = hit && hit.collider->gameObject()->CompareTag(tags::kHero);
  }
  // A blocked, stealthed or missing hero costs another random delay, then the test is made again.
  if (!clear) {
    RaiseArmsInAMoment();
    return;
  }
  if (isRaisingArms && !isRaisingArms->enabled()) {
    isRaisingArms->RaiseArms();
    isRaisingArms->SetEnabled(true);
    // What switching the kind off and on again does: no pending step, arms at rest.
    CancelInvoke();
    SetArmsAsLowered();
  }
}

void FireMage::CastInAMoment() {
  Invoke("CastFlameBall", attackSpeed * kCastDelay);
}

void FireMage::CastFlameBall() {
  if (monsterIsPatrolling) monsterIsPatrolling->CancelInvoke();
  Hero* h = hero.get();
  if (gameObject()->activeInHierarchy() && h) {
    // Read once: shoulders and ball share the hero's position at this moment, so a hero who moves
    // on is not followed.
    const engine::Vector3 target = h->transform()->position();
    for (engine::GameObject* shoulder : {leftShoulder.get(), rightShoulder.get()}) {
      if (shoulder) AimLocalXAt(*shoulder->transform(), target);
    }
    if (flameBallPrefab) {
      engine::GameObject* made = engine::Instantiate(
          flameBallPrefab->gameObject(), transform()->position(), engine::Quaternion::identity());
      if (auto* ball = made ? made->GetComponent<FireMageFlameBall>() : nullptr) {
        // Damage and target are set before Init, which hands the target point to the level.
        ball->damage = monster ? monster->baseDamage : 0;
        if (ball->carrot) ball->carrot->transform()->SetPosition(target);
        ball->Init(h);
      }
    }
  }
  // Queued even when no ball was made, or the chain would stop with the arms still up.
  Invoke("BeginLoweringArms", attackSpeed * kLowerDelay);
}

void FireMage::BeginLoweringArms() {
  if (!gameObject()->activeInHierarchy()) return;
  if (isLoweringArms) {
    isLoweringArms->LowerArms();
    isLoweringArms->SetEnabled(true);
  }
  if (!enabled()) SetEnabled(true);
}

// Snaps to the rest pose without blending; a missing shoulder is skipped.
void FireMage::SetArmsAsLowered() {
  if (leftShoulder) leftShoulder->transform()->SetLocalEulerAngles(leftShoulderDefaultLocalEulers);
  if (rightShoulder) {
    rightShoulder->transform()->SetLocalEulerAngles(rightShoulderDefaultLocalEulers);
  }
}

// t is used as given: both arm behaviours ease it before they call.
void FireMage::BlendShoulders(engine::Quaternion leftFrom, engine::Quaternion leftTo,
                              engine::Quaternion rightFrom, engine::Quaternion rightTo, float t) {
  if (leftShoulder) {
    leftShoulder->transform()->SetLocalRotation(engine::Quaternion::Slerp(leftFrom, leftTo, t));
  }
  if (rightShoulder) {
    rightShoulder->transform()->SetLocalRotation(engine::Quaternion::Slerp(rightFrom, rightTo, t));
  }
}

bool FireMage::IsStunned() const {
  // A mage without a monster or a stun component counts as not stunned.
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

void FireMage::OnCameIntoView() {
  canSeeHero = false;
  SetFacing(*gameObject(), false);
  if (!enabled()) SetEnabled(true);
  if (monsterIsPatrolling && !monsterIsPatrolling->enabled()) monsterIsPatrolling->SetEnabled(true);
  if (auto* floating = GetComponentInChildren<FireMageIsFloating>()) floating->SetEnabled(true);
  SetArmsAsLowered();
}

void FireMage::OnDisable() {
  // Drops the queued steps so that none fires on a disabled mage; the arms are then put at rest
  // rather than left half raised.
  CancelInvoke();
  SetArmsAsLowered();
}

// These names must match the strings passed to Invoke, so a renamed step has to change in both
// places.
const engine::MethodTable& FireMage::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("BeginRaisingArms", &FireMage::BeginRaisingArms),
       engine::Method("CastFlameBall", &FireMage::CastFlameBall),
       engine::Method("BeginLoweringArms", &FireMage::BeginLoweringArms)});
  return t;
}

void FireMage::DumpFields(engine::Fields& fields) const {
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("raisingArms", isRaisingArms && isRaisingArms->enabled());
  fields.Add("loweringArms", isLoweringArms && isLoweringArms->enabled());
}

void FireMage::OnStunned(float /*duration*/) {
  CancelInvoke();
  // With the sighting forgotten, the next one in Update exclaims and starts the chain again.
  canSeeHero = false;
  SetFacesHero(false);
  SetPatrolling(true);
  Restart();
}

void FireMage::OnStunEnded() {
  // The arm behaviours do not move the shoulders during a stun, so these may have stopped in
  // mid-swing.
  SetArmsAsLowered();
}

}  // namespace game
