/*
 * Drives a knight between patrolling and attacking according to whether it sees a hero. Each
 * visible, unstunned frame picks the nearest hero first, because the swing and the hop both aim at
 * that choice. The spinner's state paces the attack: a new swing, the lowering of the arm and the
 * return to patrol all wait for IdleIn. Init must run before Update, since it records the two arm
 * poses Update switches between. On death the ball and chain links are turned into separate
 * physics debris.
 */
#include "game/monsters/FlailKnight.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/DestroyWhenInvisible.h"
#include "game/core/Layers.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/items/BaseballGrenade.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/FlailKnightBall.h"
#include "game/monsters/FlailKnightBallSpinner.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/MonsterServices.h"

namespace game {

namespace {

// Accepts null, and calls SetEnabled only on a real change, so it can run every frame without
// switching the behaviour again.
void SetOn(engine::Behaviour* b, bool on) {
  if (b && b->enabled() != on) b->SetEnabled(on);
}

}  // namespace

void FlailKnight::Init(Hero* newHero) {
  hero = newHero;
  if (!monster) monster = GetComponent<Monster>();
  if (monster) {
    monster->SetUpForKind("Character_FlailKnight", newHero, &LevelCreator::flailKnightStats);
  }
  if (leftArm) {
    engine::Transform* arm = leftArm->transform();
    leftArmOrigQ = arm->localRotation();
    // The raised pose is found by really turning the arm, reading back the rotation and then
    // restoring the original. Only z changes; x and y keep the values the arm was set up with.
    arm->SetLocalEulerAngles({arm->localEulerAngles().x, arm->localEulerAngles().y, kArmUpZ});
    leftArmUpQ = arm->localRotation();
    arm->SetLocalRotation(leftArmOrigQ);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

void FlailKnight::Start() {
  if (attackSpeed == 0.0f) attackSpeed = 1.0f;
}

bool FlailKnight::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

void FlailKnight::Update() {
  // Off screen or stunned, the knight neither retargets nor starts a swing. A swing already
  // running goes on, because the spinner has its own Update.
  if (!monster || IsStunned() || !spriteRenderer || !spriteRenderer->isVisible()) return;
  hero = monster->RetargetNearestHero(true);
  Hero* h = hero.get();
  auto* patrol = CachedSibling(*this, patrol_);
  const float now = engine::Time::time();
  if (h && h->IsInViewFromPosition(transform()->position())) {
    timeLastSawHero = now;
    SetOn(patrol, false);
    StartSpinning();
    if (leftArm) leftArm->transform()->SetLocalRotation(leftArmUpQ);
    // Runs once per sighting; canSeeHero stays true until the hero is lost or a stun clears it.
    if (!canSeeHero) {
      canSeeHero = true;
      monster->Exclaim();
      if (patrol) patrol->StopForAttack();
      SetOn(GetComponent<MonsterAlwaysFacesHero>(), true);
    }
    return;
  }
  // The arm stays up until the ball is back in, even if the hero is already out of sight.
  const bool atRest = !spinner || spinner->state == FlailKnightBallSpinnerState::IdleIn;
  if (atRest && leftArm) leftArm->transform()->SetLocalRotation(leftArmOrigQ);
  // The first frame without the hero only ends the facing; going back to patrol is left to later
  // frames.
  if (canSeeHero) {
    canSeeHero = false;
    SetOn(GetComponent<MonsterAlwaysFacesHero>(), false);
    return;
  }
  // A zero timeLastSawHero means no hero has been seen yet. With a last sighting at 10 s, patrol
  // resumes at 12 s at the earliest, and later if the flail is still out.
  if (patrol && !patrol->enabled() && timeLastSawHero > 0.0f &&
      now >= timeLastSawHero + kGiveUpSeconds && !patrol->isTurning && atRest) {
    patrol->SetEnabled(true);
  }
}

void FlailKnight::StartSpinning() {
  // Update calls this on every frame with a hero in view, so this test is what limits it to one
  // hop per swing.
  if (!spinner || spinner->state != FlailKnightBallSpinnerState::IdleIn) return;
  spinner->StartSpinning();
  Hero* h = hero.get();
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!h || !body) return;
  const engine::Vector3 from = transform()->position();
  // With the hero 8 units away a hop aims 2 units ahead, or 1 unit while icicles are active.
  const float share = monster && monster->iciclesAreActive ? kHopShare * 0.5f : kHopShare;
  const engine::Vector3 target = engine::Vector3::Lerp(from, h->transform()->position(), share);
  const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(from, target, airDuration);
  body->SetVelocity({v.x, v.y});
}

void FlailKnight::DumpFields(engine::Fields& fields) const {
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("timeLastSawHero", timeLastSawHero);
}

void FlailKnight::OnSlain(Monster& /*monster*/) {
  if (!spinner) return;
  Hero* h = monster ? monster->hero.get() : nullptr;
  if (FlailKnightBall* ball = spinner->ball.get()) {
    engine::GameObject* go = ball->gameObject();
    // Switched off first, so the falling ball stops looking for heroes to smash.
    ball->SetEnabled(false);
    if (LevelCreator* lc = LevelCreatorOfHero(h)) lc->AddToCurrentLevel(go);
    go->SetLayer(layers::kDebris);
    // All three axes take the z scale, which evens out any stretching or mirroring in x and y.
    const float z = go->transform()->localScale().z;
    go->transform()->SetLocalScale({z, z, z});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetAngularDrag(kBallAngularDrag);
    body->SetMass(kBallMass);
    if (auto* circle = go->GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    go->AddComponent<DestroyWhenInvisible>();
    Monster::MakeLootFly(go, nullptr);
    Monster::MakeLootFly(go, nullptr);
  }
  for (const engine::Ref<engine::GameObject>& link : spinner->links) {
    if (!link) continue;
    link->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    if (LevelCreator* lc = LevelCreatorOfHero(h)) lc->AddToCurrentLevel(link.get());
    link->SetLayer(layers::kDebris);
    auto* body = link->AddComponent<engine::Rigidbody2D>();
    body->SetAngularDrag(kLinkAngularDrag);
    body->SetMass(kLinkMass);
    link->AddComponent<DestroyWhenInvisible>();
    Monster::MakeLootFly(link.get(), nullptr);
    Monster::MakeLootFly(link.get(), nullptr);
  }
}

void FlailKnight::OnStunned(float duration) {
  CancelInvoke();
  // Clearing this makes the next sighting after the stun count as new, with the exclamation and
  // the turn toward the hero.
  canSeeHero = false;
  if (spinner) spinner->ssh.ExtendDuration(duration);
  SetFacesHero(false);
  SetPatrolling(true);
}

}  // namespace game
