/*
 * Sorts each touch of a flying ball into a hero, a shield or a plain bounce, and decides whether
 * the ball flies on. Collisions and shield triggers both lead to ProcessCollision, which either
 * hands over to ProcessHero or settles the touch itself. Both paths update bounces and then call
 * FinishUpFrame, which compares it with maxBounces and calls End once the limit is reached. The
 * ended_ flag makes any touch after End count for nothing.
 */
#include "game/story/DidorGlowball.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/CombatLog.h"
#include "game/items/Shield.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/story/Didor.h"

namespace game {

void DidorGlowball::Awake() {
  if (!thisRigidbody2D) thisRigidbody2D = GetComponent<engine::Rigidbody2D>();
}

void DidorGlowball::Init(Hero* newHero) {
  hero = newHero;
  // The upper bound is exclusive, so the limit is 5, 6 or 7. With 5, the first four plain bounces
  // speed the ball up and the fifth ends it.
  maxBounces = engine::Random::Range(kMinBounces, kMaxBouncesExclusive);
  gameObject()->SetActive(true);
}

void DidorGlowball::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::Collider2D* other = collision.collider();
  if (!other) return;
  engine::Vector3 at = transform()->position();
  if (collision.contactCount() > 0) {
    const engine::Vector2 p = collision.GetContact(0).point;
    at = {p.x, p.y, 0.0f};
  }
  ProcessCollision(*other, at);
}

void DidorGlowball::OnTriggerEnter2D(engine::Collider2D& other) {
  // Shields are triggers; other triggers (pick-ups, prompts) are flown through.
  if (other.CompareTag(tags::kShield)) ProcessCollision(other, transform()->position());
}

void DidorGlowball::ProcessCollision(engine::Collider2D& other, engine::Vector3 contactPoint) {
  if (ended_) return;
  if (splashHit) splashHit->Emit(kSplashParticles);
  // A hero-tagged collider without a Hero component falls through to the tests below instead of
  // ending the ball here.
  if (other.CompareTag(tags::kHero)) {
    if (Hero* touched = other.GetComponent<Hero>()) {
      ProcessHero(*touched, contactPoint);
      return;
    }
  }
  if (other.CompareTag(tags::kShield)) {
    // The block is the target hero's, whoever's shield it was.
    if (Hero* blocker = hero.get()) Block(*blocker, contactPoint);
    // Raising the count to the limit makes FinishUpFrame end the ball.
    bounces = maxBounces;
    PlayDestroySound();
  } else {
    ++bounces;
  }
  FinishUpFrame();
}

void DidorGlowball::Block(Hero& blocker, engine::Vector3 at) {
  ShowBlocked(blocker, at);
  if (blocker.shield) blocker.shield->HitShield(at);
  WriteCombatLogEntry_ShieldBlockedDidorGlowball();
}

void DidorGlowball::ProcessHero(Hero& touched, engine::Vector3 contactPoint) {
  // Must come before Block, because the combat log entry written there goes to the hero field, not
  // to the hero passed in.
  hero = &touched;
  // A hero who cannot take damage is neither hurt nor marked as hit, but the ball still ends on
  // him.
  if (touched.CanTakeDamage() && !heroHasBeenHit) {
    if (touched.CanBlockExplosion(transform()->position())) {
      Block(touched, contactPoint);
    } else {
      const int damage = didor ? didor->baseDamage : 0;
      // The hurt effect and the log show the amount DealDamage returns, not the amount asked for.
      const int dealt = touched.DealDamage(damage, ElementType::Lightning);
      ShowHeroHurt(touched, contactPoint,
                   FloatingTextPointOf(touched, touched.transform()->position()), dealt);
      if (CombatLog* log = CombatLogOf(&touched)) {
        LogHeroHurt(touched,
                    LocalisedWith("Didor_DidorGlowballJazzedYouForXDamage",
                                  {{"%COLOR_ON%", ColorTag(Didor::fontColor)},
                                   {"%NUMBER%", std::to_string(dealt)}}),
                    log->didorTexture);
      }
    }
    heroHasBeenHit = true;
  }
  bounces = maxBounces;
  PlayDestroySound();
  FinishUpFrame();
}

void DidorGlowball::FinishUpFrame() {
  if (bounces < maxBounces) {
    if (thisRigidbody2D) {
      // Gains multiply: under a limit of 7, six bounces raise the speed by at most 1.1 to the
      // sixth, about 1.77 times.
      thisRigidbody2D->SetVelocity(thisRigidbody2D->velocity() *
                                   engine::Random::Range(kMinSpeedUp, kMaxSpeedUp));
    }
    return;
  }
  End();
}

void DidorGlowball::End() {
  if (ended_) return;
  ended_ = true;
  if (didor && didor->launchParticles) {
    // The burst comes from Didor's own particle system, moved to the ball, so it does not need the
    // ball's object to last.
    didor->launchParticles->transform()->SetPosition(transform()->position());
    didor->launchParticles->Emit(kSplashParticles);
  }
  engine::Object::Destroy(gameObject());
}

void DidorGlowball::PlayDestroySound() const {
  if (!destroySound) return;
  const VolumeManager* volume = VolumeManager::Global.get();
  // A level of 7 gives 0.7; with no volume manager the clip plays at 1.0.
  const float level = volume ? static_cast<float>(volume->sfxLevel) * 0.1f : 1.0f;
  PlayClipOnce(destroySound->clip(), level);
}

void DidorGlowball::WriteCombatLogEntry_ShieldBlockedDidorGlowball() const {
  CombatLog* log = CombatLogOf(hero.get());
  if (!log) return;
  log->AddEntryWithTextures(LocalisedWith("Didor_YourShieldBlockedDidorGlowball",
                                          {{"%COLOR_A%", ColorTag(Shield::fontColor)},
                                           {"%COLOR_B%", ColorTag(Didor::fontColor)}}),
                            log->shieldTexture, log->shieldTexture, log->didorTexture);
}

// The check avoids a second Destroy when the disabling is itself part of the object's destruction.
void DidorGlowball::OnDisable() {
  // A ball whose room is switched off goes with it.
  if (!gameObject()->IsDestroying()) engine::Object::Destroy(gameObject());
}

void DidorGlowball::DumpFields(engine::Fields& fields) const {
  fields.Add("bounces", bounces);
  fields.Add("maxBounces", maxBounces);
  fields.Add("heroHasBeenHit", heroHasBeenHit);
}

}  // namespace game
