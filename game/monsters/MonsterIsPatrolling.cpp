/*
 * Walks a monster the way its scale points until a probe finds an obstacle or no floor ahead, then
 * turns it through a chain of delayed calls. Update calls TurnAroundInAMoment, which disables the
 * component and books TurnAround; that starts the flip and books BeginPatrolling, which enables
 * the component again. The chain relies on booked calls arriving while the component is disabled.
 * The MonsterIsWalking tilt is switched on and off along with the movement.
 */
#include "game/monsters/MonsterIsPatrolling.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/Tags.h"
#include "game/monsters/Bloat.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/MonsterIsWalking.h"

namespace game {

namespace {

// This is the layer behind bit 8 of kBodyProbeMask: 257 is 256 + 1, so layers 8 and 0.
constexpr int kMonsterLayer = 8;

engine::Vector2 Flat(const engine::GameObject& go) {
  const engine::Vector3 p = go.transform()->position();
  return {p.x, p.y};
}

}  // namespace

void MonsterIsPatrolling::Awake() {
  // A monster's template wires the patrol (WireSharedStates); one put together in code looks.
  if (monster) return;
  monster = GetComponent<Monster>();
  if (!isWalking) isWalking = GetComponent<MonsterIsWalking>();
  if (!fireMage) fireMage = GetComponent<FireMage>();
  if (!bloat) bloat = GetComponent<Bloat>();
}

bool MonsterIsPatrolling::IsBloatOffPatrol() const {
  return bloat && bloat->state != BloatState::Patrolling;
}

bool MonsterIsPatrolling::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

// Walking on after a turn also passes through here, so a fire mage eases in from a standstill each
// time and not just once.
void MonsterIsPatrolling::OnEnable() {
  timeEnabled = engine::Time::time();
  if (fireMage) ssh = SmoothStepHelper::CreateWithDuration(kFireMageRampSeconds);
}

// Whoever disables the patrol also stops the tilt this way, and the body returns to upright.
void MonsterIsPatrolling::OnDisable() {
  if (isWalking && isWalking->enabled()) isWalking->SetEnabled(false);
}

void MonsterIsPatrolling::Update() {
  // These cases skip the frame but leave the component enabled, so the walk resumes by itself once
  // the stun or flinch is over.
  if (!monster || IsStunned() || IsBloatOffPatrol() || monster->isFlinching) return;
  // Without both probe points the monster stands still, as it could not notice walls or ledges.
  if (!monster->monsterBodyCheck || !monster->futureFloorCheck) return;

  // Other colliders on layer 0, neither block nor spikes, do not stop the walk.
  if (engine::Collider2D* in =
          engine::Physics2D::OverlapPoint(Flat(*monster->monsterBodyCheck), kBodyProbeMask)) {
    engine::GameObject* other = in->gameObject();
    if (other->layer() == kMonsterLayer || other->CompareTag(tags::kBlock) ||
        other->CompareTag(tags::kSpikes)) {
      TurnAroundInAMoment();
      return;
    }
  }
  engine::Collider2D* floor =
      engine::Physics2D::OverlapPoint(Flat(*monster->futureFloorCheck), kFloorProbeMask);
  // Anything but a block under the forward point counts as a ledge, just like empty space.
  if (!floor || !floor->gameObject()->CompareTag(tags::kBlock)) {
    TurnAroundInAMoment();
    return;
  }

  if (isWalking && !isWalking->enabled()) isWalking->SetEnabled(true);
  float speed = monster->baseMoveSpeed;
  if (fireMage) speed = engine::Mathf::SmoothStep(0.0f, speed, ssh.GetPercentage());
  // The halving comes after the ramp, so both apply: at base speed 2 and a finished ramp, a 0.02 s
  // frame moves the body 2 * 0.5 * 0.02 = 0.02 units.
  if (monster->iciclesAreActive) speed *= 0.5f;
  engine::Transform* t = transform();
  const float dir = t->localScale().x >= 0.0f ? 1.0f : -1.0f;
  t->Translate({dir * speed * engine::Time::deltaTime(), 0.0f, 0.0f});
}

void MonsterIsPatrolling::TurnAroundInAMoment() {
  if (IsBloatOffPatrol()) return;
  isTurning = true;
  // Clearing earlier bookings first keeps a single turn pending, however often this is called.
  CancelInvoke();
  Invoke("TurnAround", engine::Random::Range(kMinTurnDelay, kMaxTurnDelay));
  SetEnabled(false);
  if (isWalking) isWalking->SetEnabled(false);
}

void MonsterIsPatrolling::TurnAround() {
  if (IsStunned()) return;
  CancelInvoke();
  SetEnabled(false);
  if (auto* flip = GetComponent<ObjectIsFlipping>()) {
    const bool flipping = flip->enabled();
    // The sign of the scale gives the present facing, and the flip goes to the opposite one: -1
    // calls FlipToPositive. A flip already running in the wanted direction is left to finish, not
    // started over.
    if (transform()->localScale().x < 0.0f) {
      if (!(flipping && flip->flippingToPositive)) flip->FlipToPositive();
    } else if (!(flipping && !flip->flippingToPositive)) {
      flip->FlipToNegative();
    }
  }
  Invoke("BeginPatrolling", engine::Random::Range(kMinWalkOnDelay, kMaxWalkOnDelay));
}

void MonsterIsPatrolling::BeginPatrolling() {
  if (IsBloatOffPatrol()) return;
  isTurning = false;
  SetEnabled(true);
}

// Cancelling matters as much as disabling: a BeginPatrolling still booked would switch the patrol
// back on in the middle of the attack.
void MonsterIsPatrolling::StopForAttack() {
  SetEnabled(false);
  isTurning = false;
  CancelInvoke();
}

// Invoke finds methods by these strings, so renaming one means changing its Invoke call as well.
const engine::MethodTable& MonsterIsPatrolling::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("TurnAround", &MonsterIsPatrolling::TurnAround),
       engine::Method("BeginPatrolling", &MonsterIsPatrolling::BeginPatrolling)});
  return t;
}

void MonsterIsPatrolling::DumpFields(engine::Fields& fields) const {
  fields.Add("enabled", enabled());
  fields.Add("isTurning", isTurning);
}

}  // namespace game
