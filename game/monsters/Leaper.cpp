/*
 * Wakes a leaper when a hero comes close or it is hurt, then keeps it leaping at him.
 * LeapTowardsHero books its own next call, so one pending Invoke carries the whole attack. Code
 * that changes the timing cancels that call before booking another, or two chains of leaps would
 * run side by side. ReactToHero watches the hero's input each frame and can replace the pending
 * leap with a quicker one. Leaving the view heals and calms the leaper, except in a cutscene or
 * the finale.
 */
#include "game/monsters/Leaper.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Game.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "game/items/BaseballGrenade.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/LeaperArm.h"
#include "game/monsters/LeaperBlade.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/story/CutsceneController.h"

namespace game {

namespace {

constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;

// A wall right in front of a leap (chosen): it is looked for this far past the leaper's side,
// climbed at most this high, in steps of this size, and cleared by this much.
constexpr float kWallProbe = 0.2f;
constexpr float kHighestWall = 4.5f;
constexpr float kWallStep = 0.25f;
constexpr float kWallClearance = 0.3f;
// Bit 0 alone, so only colliders on layer 0 are looked at.
constexpr int kBlockMask = 1;

// Only a solid collider tagged as a block counts; triggers and other objects at the point do not
// stop a leap.
bool BlockAt(float x, float y) {
  const engine::Collider2D* c = engine::Physics2D::OverlapPoint({x, y}, kBlockMask);
  return c && !c->isTrigger() && c->CompareTag(tags::kBlock);
}

// How far the leaper's feet must rise to stand above the wall it faces, or 0 when no wall
// stands against it that way, or one too high to leap.
float WallRise(const engine::Collider2D& body, float dir) {
  const engine::Bounds b = body.bounds();
  // The probe lies just outside the side facing the target, so the leaper's own body is not in its
  // way.
  const float x = dir > 0.0f ? b.max().x + kWallProbe : b.min().x - kWallProbe;
  const float feet = b.min().y;
  // Probed at its waist: a kerb under its feet is the floor's business.
  if (!BlockAt(x, b.center.y)) return 0.0f;
  // Climbs until a probe finds free space. With the wall's top 1.1 above the feet, the probes at
  // 0.25 to 1.0 hit, the one at 1.25 is free, and the result is 1.55 with the clearance.
  for (float rise = kWallStep; rise <= kHighestWall; rise += kWallStep) {
    if (!BlockAt(x, feet + rise)) return rise + kWallClearance;
  }
  return 0.0f;
}

void SetOn(engine::Behaviour* b, bool on) {
  if (b && b->enabled() != on) b->SetEnabled(on);
}

}  // namespace

void Leaper::Init(Hero* newHero) {
  hero = newHero;
  if (!monster) monster = GetComponent<Monster>();
  // With monster levels in use only the name is set here; the stats already on the monster are
  // kept.
  const bool keepTemplateStats = Game::Global && Game::Global->useMonsterLevels;
  if (monster) {
    if (keepTemplateStats) {
      gameObject()->SetName(LanguageManager::GetString("Character_Leaper"));
    } else {
      monster->SetUpForKind("Character_Leaper", newHero, &LevelCreator::leaperStats);
    }
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

void Leaper::Start() {
  // A zero factor would turn every delay it multiplies into no delay at all, and leaps would
  // follow each other without pause.
  if (attackSpeed == 0.0f) attackSpeed = 1.0f;
}

bool Leaper::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

void Leaper::Update() {
  ReactToHero();
}

void Leaper::ReactToHero() {
  if (!monster || IsStunned() || !monster->BodyIsVisible()) return;
  hero = monster->RetargetNearestHero(false);
  Hero* h = hero.get();
  if (!h) return;
  // An unhurt leaper must first notice the hero: he must not be stealthed and must stand within
  // the check circle. Once it is hurt or hit by a grenade, both conditions are skipped.
  if (!justGotHitByGrenade && monster->health >= monster->maxHealth) {
    if (h->isStealthed || !heroCheckPoint) return;
    const engine::Vector3 c = heroCheckPoint->transform()->position();
    // The circle's radius is local; the absolute scale keeps it positive when the leaper is
    // mirrored to face the other way.
    const float r =
        heroCheckPoint->radius() * std::fabs(heroCheckPoint->transform()->lossyScale().x);
    if (!engine::Physics2D::OverlapCircle({c.x, c.y}, r, kHeroMask)) return;
  }
  // The grenade flag serves for one pass only; from here on isAngry or lost health carries the
  // state.
  justGotHitByGrenade = false;
  if (!isAngry) BecomeAngry();
  monster->Exclaim();
  SetOn(CachedSibling(*this, facing_), true);
  if (auto* patrol = CachedSibling(*this, patrol_)) {
    SetOn(patrol, false);
    // Switching patrol off does not stop calls it has already booked, so they are cancelled
    // separately.
    patrol->CancelInvoke();
  }
  // An attack counts when its button is released, and not while the shield is held up.
  const bool attacked = HeroInput::GetActionUp(MimAction::Attack, h) &&
                        !HeroInput::GetAction(MimAction::ShieldBlock, h);
  const bool raised = HeroInput::GetActionDown(MimAction::ShieldBlock, h);
  // The random draw is made only when jump was pressed, and half of the jumps get a reaction.
  const bool jumped =
      HeroInput::GetActionDown(MimAction::Jump, h) && engine::Random::Range(0, 2) == 0;
  if ((attacked || raised || jumped) && h->CanDoStuff()) {
    // The pending leap is dropped in favour of one within the short reaction time, so the hero's
    // move sets the rhythm.
    CancelInvoke();
    Invoke("LeapTowardsHero", engine::Random::Range(0.0f, kMaxReactionLeap) * attackSpeed);
  }
}

void Leaper::BecomeAngry() {
  isAngry = true;
  for (LeaperArm* arm : {leftArm.get(), rightArm.get()}) {
    if (arm) arm->BecomeAngry();
  }
  SetOn(leftBlade.get(), true);
  SetOn(rightBlade.get(), true);
  SetOn(CachedSibling(*this, facing_), true);
  // Clears any leap still booked, so that waking starts exactly one chain. Its first leap waits
  // for a random wake-up delay.
  CancelInvoke();
  Invoke("LeapTowardsHero", engine::Random::Range(kMinWakeLeap, kMaxWakeLeap) * attackSpeed);
}

void Leaper::LeapTowardsHero() {
  SetOn(leftBlade.get(), true);
  SetOn(rightBlade.get(), true);
  const float flight = engine::Random::Range(kMinFlight, kMaxFlight) * attackSpeed;
  Hero* h = hero.get();
  const engine::Vector3 from = transform()->position();
  engine::Vector3 target = h ? h->transform()->position() : from;
  // Active icicles halve the distance: from x = 0 toward a hero at 6, the leap aims at 3.
  if (monster && monster->iciclesAreActive) target = (from + target) * 0.5f;
  // A leap may also be started directly rather than by the timer, so whatever is still booked is
  // removed before the next one is set.
  CancelInvoke();
  auto* body = GetComponent<engine::Rigidbody2D>();
  const auto* shape = GetComponent<engine::Collider2D>();
  const float dir = target.x >= from.x ? 1.0f : -1.0f;
  // Without a body, a collider or a hero the wall search is skipped and the plain leap below is
  // taken.
  const float wall = body && shape && h ? WallRise(*shape, dir) : 0.0f;
  if (wall > 0.0f) {
    // A wall between it and the hero kills any sideways push at once: it springs straight up
    // the wall to just over its top, and leaps on at the hero from there.
    const float g = engine::Physics2D::gravity().magnitude() * body->gravityScale();
    // The launch speed that just reaches a height is the square root of 2 * g * height. With g =
    // 10 and a rise of 1.8 that is 6, and the top is reached after 6 / 10 = 0.6 s.
    const float up = std::sqrt(2.0f * g * wall);
    body->SetVelocity({0.0f, up});
    if (jumpSound) {
      jumpSound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
      PlayForHero(h, jumpSound.get());
    }
    if (jumpSparks) jumpSparks->Emit(kJumpSparks);
    // Booked for the top of the climb, where the upward speed is spent and the feet are above the
    // wall, so the next call finds the way clear.
    Invoke("LeapTowardsHero", up / g);
    return;
  }
  if (body) {
    const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(from, target, flight);
    body->SetVelocity({v.x, v.y});
  }
  if (jumpSound) {
    jumpSound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
    PlayForHero(h, jumpSound.get());
  }
  if (jumpSparks) jumpSparks->Emit(kJumpSparks);
  // Keeps the chain going: the next leap is due after this flight and a random rest, until
  // something calls CancelInvoke.
  Invoke("LeapTowardsHero", (flight + engine::Random::Range(kMinRest, kMaxRest)) * attackSpeed);
}

void Leaper::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
  // Any contact sets off the sound, landings included, but only while angry, so a patrolling
  // leaper stays quiet.
  if (isAngry) PlayCatchingBreathSound();
}

void Leaper::PlayCatchingBreathSound() {
  if (!catchingBreathSound) return;
  catchingBreathSound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  // An audio source that is switched off cannot play, so it is enabled first.
  catchingBreathSound->SetEnabled(true);
  PlayForHero(hero.get(), catchingBreathSound.get());
}

void Leaper::OnLeftView() {
  if (cutsceneController || !monster || monster->isForFinale) return;
  // Full health also matters for waking: ReactToHero then asks for a nearby, visible hero again.
  monster->health = monster->maxHealth;
  monster->UpdateSpriteForBlood();
  SetOn(GetComponent<MonsterIsPatrolling>(), true);
  SetOn(GetComponent<MonsterAlwaysFacesHero>(), false);
  // Without this a leap already booked would still fire on the calmed leaper.
  CancelInvoke();
  isAngry = false;
  for (LeaperArm* arm : {leftArm.get(), rightArm.get()}) {
    if (arm) arm->InitIdle();
  }
}

// Both names can be booked with Invoke; the strings must match those passed to it.
const engine::MethodTable& Leaper::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("LeapTowardsHero", &Leaper::LeapTowardsHero),
                                      engine::Method("BecomeAngry", &Leaper::BecomeAngry)});
  return t;
}

void Leaper::DumpFields(engine::Fields& fields) const {
  fields.Add("isAngry", isAngry);
  fields.Add("leapPending", IsInvoking("LeapTowardsHero"));
}

void Leaper::OnBodyLeftView() {
  OnLeftView();
}

void Leaper::OnStunned(float /*duration*/) {
  // No leap may fire during the stun. ReactToHero also returns early while it lasts, so no new one
  // is booked from there.
  CancelInvoke();
  SetFacesHero(false);
  SetPatrolling(true);
  Restart();
}

}  // namespace game
