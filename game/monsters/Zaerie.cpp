/*
 * Steers the zaerie by force toward the hero's last seen position, sharing one target among
 * itself, its monster component and its saw. Physics and the saw feed back into that flight
 * through bounces and hit knockback. Death has two stages: TakesOverDeath turns the flyer into a
 * falling body with a fuse, then the fuse or the first collision runs Explode, which deals the
 * blast and only then slays the monster. While out of view the body is kinematic and this
 * component is disabled.
 */
#include "game/monsters/Zaerie.h"

#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Game.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/CreatureOnFire.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/MonsterServices.h"
#include "game/monsters/ZaerieHandSaw.h"

namespace game {

namespace {

// The bounce off what its saw struck: a sideways shove and a little lift.
constexpr float kMaxKeptVelocity = 0.02f;
constexpr float kMinBounceX = 125.0f;
constexpr float kMaxBounceX = 145.0f;
constexpr float kMinBounceY = 20.0f;
constexpr float kMaxBounceY = 25.0f;

// Accepts null, so callers can pass a GetComponent result straight in, and leaves a component
// alone that is already in the wanted state.
void SetOn(engine::Behaviour* b, bool on) {
  if (b && b->enabled() != on) b->SetEnabled(on);
}

}  // namespace

void Zaerie::Init(Hero* newHero) {
  lastTimeHitHero = -2.0f;
  if (!monster) monster = GetComponent<Monster>();
  if (!thisRigidbody2D) thisRigidbody2D = GetComponent<engine::Rigidbody2D>();
  if (!flip) flip = GetComponent<ObjectIsFlipping>();
  // Drawn anew at each Init, so zaeries differ in how hard they push.
  forceSpeed = engine::Random::Range(kMinForce, kMaxForce);
  hero = newHero;
  if (handSaw) handSaw->hero = newHero;
  if (monster) monster->SetUpForKind("Character_Zaerie", newHero, &LevelCreator::zaerieStats);
  if (thisRigidbody2D) thisRigidbody2D->SetInertia(kInertia);
  // Activation comes last, so the object is set up before it starts running.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

bool Zaerie::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

void Zaerie::Update() {
  if (!monster || IsStunned()) return;
  const float dt = engine::Time::deltaTime();
  if (handSaw) {
    // One read of the saw's angles serves the turn (SetLocalEulerZ would read them again).
    engine::Transform* saw = handSaw->transform();
    engine::Vector3 angles = saw->localEulerAngles();
    angles.z += handSawSpinSpeed * dt;
    saw->SetLocalEulerAngles(angles);
  }
  // The saw above keeps spinning during the death fall, but righting and steering stop here;
  // otherwise they would fight the fall and its spin.
  if (!monster->isAlive) return;

  engine::Transform* t = transform();
  // Rights itself after a knock.
  const float z = engine::Mathf::MoveTowardsAngle(t->eulerAngles().z, 0.0f, kUprightSpeed * dt);
  // The turn is capped per frame: at 0.02 s it is at most 4 degrees, so a 30 degree tilt takes 8
  // frames to level.
  if (thisRigidbody2D) {
    thisRigidbody2D->SetRotation(z);
  } else {
    t->SetEulerAngles({0.0f, 0.0f, z});
  }

  // The monster gets the current target before it looks for a nearer one, and the result goes back
  // to this object and the saw, so all three agree on the hero for the rest of the frame.
  monster->hero = hero;
  hero = monster->RetargetNearestHero(true);
  if (handSaw) handSaw->hero = hero;
  Hero* h = hero.get();
  const engine::Vector3 at = t->position();
  if (h && h->IsInViewFromPosition(at)) {
    // The arm is not aimed during the first half of a flip, while the body is still turning over.
    const bool turning = flip && flip->enabled() && flip->ssh.GetPercentage() < 0.5f;
    if (!turning && rightArm) AimLocalXAt(*rightArm->transform(), h->transform()->position());
    heroLastKnownPosition = h->transform()->position();
    // Exclaims only on the change from unseen to seen, not on each frame of sight.
    if (!canSeeHero) {
      canSeeHero = true;
      monster->Exclaim();
    }
  } else {
    // The first time it has no hero in sight it picks a random point within one unit on each axis,
    // to drift toward. This happens once; later losses of sight keep the last known position.
    if (!hasMoved) {
      hasMoved = true;
      heroLastKnownPosition = at + engine::Vector3(engine::Random::Range(-1.0f, 1.0f),
                                                   engine::Random::Range(-1.0f, 1.0f), 0.0f);
    }
    canSeeHero = false;
  }
  if (thisRigidbody2D) {
    engine::Vector3 d = heroLastKnownPosition - at;
    d.z = 0.0f;
    // Icicles halve the push: a forceSpeed of 150 at 0.02 s gives 3, or 1.5 when frozen.
    const float force = monster->iciclesAreActive ? forceSpeed * 0.5f : forceSpeed;
    const engine::Vector3 push = d.normalized() * force * dt;
    thisRigidbody2D->AddForce({push.x, push.y});
  }
}

void Zaerie::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
  if (!monster) return;
  // Once dead, the first thing it hits sets it off ahead of the fuse.
  if (!monster->isAlive) {
    Explode();
    return;
  }
  if (!hero) hero = Hero::GetHero();
  if (bodyContainerSpriteRenderer && bodyContainerSpriteRenderer->isVisible()) {
    PlayForHero(hero.get(), bounceSound.get());
  }
}

void Zaerie::BounceBack(float otherX) {
  if (!thisRigidbody2D) return;
  // At most 2% of the old velocity survives, so the charge cannot cancel the shove that follows.
  thisRigidbody2D->SetVelocity(thisRigidbody2D->velocity() *
                               engine::Random::Range(0.0f, kMaxKeptVelocity));
  const float sawX = handSaw ? handSaw->transform()->position().x : transform()->position().x;
  const float x = engine::Random::Range(kMinBounceX, kMaxBounceX);
  // The side is judged from the saw, which made the contact: saw at x 3 and other at x 5 pushes
  // left, while equal positions push right.
  thisRigidbody2D->AddForce(
      {sawX >= otherX ? x : -x, engine::Random::Range(kMinBounceY, kMaxBounceY)});
}

void Zaerie::OnCameIntoView() {
  if (thisRigidbody2D) thisRigidbody2D->SetIsKinematic(false);
  canSeeHero = false;
  SetOn(GetComponent<MonsterAlwaysFacesHero>(), false);
  SetOn(this, true);
}

void Zaerie::OnLeftView() {
  if (thisRigidbody2D) {
    thisRigidbody2D->SetIsKinematic(true);
    // A kinematic body still moves by its velocity, so that has to be zeroed for it to hang still.
    thisRigidbody2D->SetVelocity(engine::Vector2::zero());
  }
  SetOn(this, false);
}

void Zaerie::BeginExplosionCountdown() {
  Invoke("Explode", engine::Random::Range(kMinFuseSeconds, kMaxFuseSeconds));
}

void Zaerie::Explode() {
  // The fuse and a collision can both lead here. The flag is set before anything else runs, so a
  // second call does nothing, and CancelInvoke drops a fuse still pending after an early impact.
  if (isDead) return;
  isDead = true;
  CancelInvoke();
  const engine::Vector3 at = transform()->position();
  const engine::Vector2 centre{at.x, at.y};
  // The monster's own target is preferred. It and the damage, ice and fire states are read before
  // Slay, which may change them.
  Hero* target = monster && monster->hero ? monster->hero.get() : hero.get();
  const int damage = monster ? monster->baseDamage : 0;
  const bool frozen = monster && monster->iciclesAreActive;
  const bool burning = monster && monster->onFire;

  if (Game* game = Game::Global.get()) {
    std::vector<engine::Collider2D*>& buffer = game->nonAllocColliders;
    // The buffer is shared and keeps its size, so entries past the hit count may be left over from
    // other queries; the count must travel with it. The fallback list holds just the hits and
    // passes -1 instead.
    const int hits = engine::Physics2D::OverlapCircleNonAlloc(
        centre, kBlastRadius, std::span<engine::Collider2D*>(buffer), kBlastMask);
    PrefabMaster::PushRigidbodiesFromExplosion(buffer, gameObject(), damage, target, false, frozen,
                                               burning, hits);
  } else {
    PrefabMaster::PushRigidbodiesFromExplosion(
        engine::Physics2D::OverlapCircleAll(centre, kBlastRadius, kBlastMask), gameObject(), damage,
        target, false, frozen, burning, -1);
  }
  if (monster) monster->Slay(DamageImpactType::Explosion);
}

const engine::MethodTable& Zaerie::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Explode", &Zaerie::Explode)});
  return t;
}

void Zaerie::DumpFields(engine::Fields& fields) const {
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("isDead", isDead);
  fields.Add("fusePending", IsInvoking("Explode"));
  fields.Add("heroLastKnownPosition", heroLastKnownPosition);
  fields.Add("lastTimeHitHero", lastTimeHitHero);
  fields.Add("forceSpeed", forceSpeed);
}

void Zaerie::OnBodyCameIntoView() {
  OnCameIntoView();
}

void Zaerie::OnBodyLeftView() {
  OnLeftView();
}

void Zaerie::OnHurt(Monster& hurt, DamageImpactType /*impactType*/) {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    // The factor is negative, so a velocity of (3, 1) becomes (-6, -2).
    body->SetVelocity(body->velocity() * kHitKnockback);
  }
  // The zero check guards the division. With 10 of 20 health left, the rate is 15 particles a
  // second.
  if (healthSmoke && hurt.maxHealth != 0) {
    healthSmoke->emission().rateOverTime = static_cast<float>(engine::Mathf::RoundToInt(
        static_cast<float>(hurt.health) / static_cast<float>(hurt.maxHealth) * kFullSmoke));
  }
}

bool Zaerie::TakesOverDeath(Monster& dying) {
  // Cleared first, because Update and OnCollisionEnter2D both read it: steering ends, and the next
  // contact becomes the blast.
  dying.isAlive = false;
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (body) body->SetGravityScale(1.0f);
  if (flame) flame->emission().enabled = false;
  dying.PlayDeathSound();
  if (auto* facing = GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(false);
  if (body) {
    const engine::Vector3 at = transform()->position();
    body->AddForceAtPosition(engine::Vector2(0.0f, kFallForce), engine::Vector2(at.x, at.y));
    const float size = engine::Random::Range(kMinFallTorque, kMaxFallTorque);
    // The sign follows the facing: an x scale of zero or more gets negative torque, which is
    // clockwise.
    body->AddTorque(transform()->localScale().x >= 0.0f ? -size : size);
  }
  BeginExplosionCountdown();
  return true;
}

void Zaerie::OnSlain(Monster& slain) {
  const Hero* h = slain.hero.get();
  const engine::Vector3 at = slain.transform()->position();
  // The burst and the scorch mark are looked up separately, so either can appear without the
  // other.
  if (PoolManager* pool = PoolOfHero(h)) pool->PutZaerieExplosionAtPosition(at);
  if (PrefabMaster* prefabs = PrefabMasterOfHero(h)) prefabs->CreateScorchMark(at);
}

void Zaerie::OnStunned(float /*duration*/) {
  // Forgetting the hero makes it exclaim again when it next sees him after the stun.
  canSeeHero = false;
  SetFacesHero(false);
  Restart();
}

void Zaerie::OnStunEnded() {
  SetFacesHero(true);
}

bool Zaerie::CanBeElite() const {
  return false;
}

}  // namespace game
