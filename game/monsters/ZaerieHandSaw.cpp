/*
 * Turns contacts of the saw into cuts, blocks and effects. Solid collisions and shield triggers
 * both end in Touch, which needs a zaerie that is not stunned, handles a hero or a shield, and
 * then throws sparks and sound for whatever was touched. The time of the last cut is kept on the
 * zaerie, which also does the bouncing.
 */
#include "game/monsters/ZaerieHandSaw.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/hud/CombatLog.h"
#include "game/items/Shield.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/Zaerie.h"

namespace game {

namespace {

constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;

}  // namespace

void ZaerieHandSaw::Start() {
  if (cutSound) cutSound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
}

void ZaerieHandSaw::OnBecameVisible() {
  Zaerie* z = zaerie.get();
  // An enabled zaerie is left alone, so its facing component is switched on only when the saw's
  // appearance wakes it.
  if (!z || z->enabled()) return;
  z->SetEnabled(true);
  if (auto* facing = z->GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(true);
}

void ZaerieHandSaw::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other) return;
  // Without contact points the saw's own position stands in, so blood and text still have a place
  // to appear.
  const engine::Vector2 contact =
      collision.contactCount() > 0
          ? collision.GetContact(0).point
          : engine::Vector2(transform()->position().x, transform()->position().y);
  Touch(*other, {contact.x, contact.y, 0.0f});
}

// A raised shield's collider is a trigger: the saw meets it without a solid contact.
void ZaerieHandSaw::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(tags::kShield)) return;
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 c = other.bounds().center;
  // A trigger gives no contact point, so the midpoint is used: saw at (2, 1) and shield centre at
  // (4, 3) give (3, 2).
  Touch(*other.gameObject(), (at + c) * 0.5f);
}

void ZaerieHandSaw::Touch(engine::GameObject& otherObject, engine::Vector3 p) {
  Zaerie* z = zaerie.get();
  if (!z || z->IsStunned()) return;
  engine::GameObject* other = &otherObject;
  const float now = engine::Time::time();
  Hero* h = hero.get();
  if (other->CompareTag(tags::kHero) && h) {
    // All three tests must pass for a cut. If one fails there is no damage and no bounce, and the
    // recut timer is left as it was, but the sparks and sound below can still play.
    if (h->CanTakeDamage() && now >= z->lastTimeHitHero + kRecutSeconds &&
        !h->CanBlockExplosion(transform()->position())) {
      HitHero(*h, {.amount = z->monster ? z->monster->baseDamage : 0,
                   .bloodAt = p,
                   .textAt = p,
                   .stringID = "Combat_ZaerieBuzzsawCutYouForXDamage",
                   .color = Zaerie::fontColor,
                   .icon = &CombatLog::zaerieTexture});
      z->lastTimeHitHero = now;
      z->BounceBack(other->transform()->position().x);
    }
  } else if (other->CompareTag(tags::kShield) && h) {
    h->ShakeScreen();
    ShowBlocked(*h, p);
    // Unlike a cut, a block has no waiting time, so each touch of a shield throws the zaerie back.
    z->BounceBack(other->transform()->position().x);
    if (CombatLog* log = CombatLogOf(h)) {
      const std::string line = LocalisedWith("Combat_YourShieldBlockedZaerieBuzzsaw",
                                             {{"%SHIELD_COLOR%", ColorTag(Shield::fontColor)},
                                              {"%ZAERIE_COLOR%", ColorTag(Zaerie::fontColor)}});
      // Repeated blocks would fill the log with the same line, so it is added only when the latest
      // entry differs.
      if (log->GetLastEntry() != line) {
        log->AddEntryWithTextures(line, log->shieldTexture, log->shieldTexture, log->zaerieTexture);
      }
    }
  }
  if (spriteRenderer && spriteRenderer->isVisible()) {
    if (sparks) {
      // Scaled by frame time and rounded to a whole number, so a very short frame may emit none.
      sparks->Emit(engine::Mathf::RoundToInt(engine::Time::deltaTime() * kSparksPerSecond));
    }
    // Sparks come with each visible touch, but the sound waits out a gap so that quick contacts do
    // not pile up copies of it.
    if (cutSound && now >= timeSoundLastPlayed + kSoundGapSeconds) {
      timeSoundLastPlayed = now;
      PlayForHero(h, cutSound.get());
    }
  }
}

}  // namespace game
