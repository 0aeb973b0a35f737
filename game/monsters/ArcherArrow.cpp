/*
 * Carries one arrow from release to impact. Init aims it, sets its speed and stops it colliding
 * with its own archer; both contact callbacks then feed ProcessCollision, which picks the outcome
 * from the tag of what was struck. hasHitSomething is the shared end state: once set, further
 * contacts are ignored and OnDisable leaves the arrow alone. Each handled contact also reports the
 * archer to the current room's hidden list, which the archer leaves when it is seen or slain.
 */
#include "game/monsters/ArcherArrow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/items/Shield.h"
#include "game/monsters/Archer.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

namespace {

constexpr int kStuckSortingOrder = -1;

}  // namespace

void ArcherArrow::Init(Hero* newHero, Archer* newArcher) {
  hero = newHero;
  archer = newArcher;
  hasHitSomething = false;
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  if (!circleCollider) circleCollider = GetComponent<engine::CircleCollider2D>();
  engine::Vector3 dir =
      carrot ? carrot->transform()->position() - transform()->position() : transform()->right();
  // Reduced to length 1 so that the carrot's distance does not affect the speed: an offset of (3,
  // 4) gives (0.6, 0.8) and a velocity of (9.6, 12.8).
  dir = dir.normalized();
  thisVelocity = engine::Vector2(dir.x, dir.y) * kSpeed;
  if (rb) rb->SetVelocity(thisVelocity);
  // The arrow leaves the bow in front of its archer and never strikes him.
  if (newArcher && circleCollider) {
    for (engine::Collider2D* own : newArcher->gameObject()->GetComponents<engine::Collider2D>()) {
      engine::Physics2D::IgnoreCollision(circleCollider.get(), own);
    }
  }
  LevelCreator* lc =
      newHero && newHero->levelCreator ? newHero->levelCreator.get() : LevelCreator::Global.get();
  if (lc) lc->AddToCurrentLevel(gameObject());
  PlayForHero(newHero, launchSound.get());
}

// Uses the centre of the collision circle in world space, or the arrow's own position when it has
// no collider.
engine::Vector3 ArcherArrow::ImpactPoint() const {
  if (!circleCollider) return transform()->position();
  const engine::Vector2 o = circleCollider->offset();
  engine::Vector3 p = transform()->TransformPoint({o.x, o.y, 0.0f});
  p.z = 0.0f;
  return p;
}

void ArcherArrow::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (engine::Collider2D* other = collision.collider()) ProcessCollision(*other);
}

void ArcherArrow::OnTriggerEnter2D(engine::Collider2D& other) {
  // Other triggers are filtered out here, so they do not stop the arrow.
  if (other.CompareTag(tags::kShield) || other.CompareTag(tags::kSpikes)) ProcessCollision(other);
}

void ArcherArrow::ProcessCollision(engine::Collider2D& other) {
  if (hasHitSomething) return;
  const engine::Vector3 impact = ImpactPoint();
  engine::GameObject* go = other.gameObject();
  if (other.CompareTag(tags::kSpikes)) {
    // Spikes leave hasHitSomething unset: this pair is ignored from now on and the launch velocity
    // is put back, so the arrow flies on and can still strike something else.
    if (circleCollider) engine::Physics2D::IgnoreCollision(circleCollider.get(), &other);
    if (rb) rb->SetVelocity(thisVelocity);
    AddArcherToHiddenArchersListIfNeeded();
  } else if (other.CompareTag(tags::kBlock)) {
    hasHitSomething = true;
    if (spriteRenderer) {
      spriteRenderer->SetSortingLayerName("Ground");
      spriteRenderer->SetSortingOrder(kStuckSortingOrder);
    }
    AddArcherToHiddenArchersListIfNeeded();
    // Without body and collider the arrow stays where it struck, and as a child of the block it
    // moves along with it. The carrot has served its purpose once Init has aimed.
    if (rb) engine::Object::Destroy(rb.get());
    if (circleCollider) engine::Object::Destroy(circleCollider.get());
    transform()->SetParent(go->transform());
    if (carrot) engine::Object::Destroy(carrot.get());
  } else if (other.CompareTag(tags::kShield)) {
    HitShield(impact);
    Blocked(impact);
    AddArcherToHiddenArchersListIfNeeded();
  } else if (other.CompareTag(tags::kHero)) {
    Hero* h = go->GetComponent<Hero>();
    // The hero struck may not be the one aimed at; HitShield, Blocked and the contact sound below
    // all read this field.
    if (h) hero = h;
    hasHitSomething = true;
    AddArcherToHiddenArchersListIfNeeded();
    const engine::Vector3 from = transform()->position();
    // The hero's body can be reported although a shield stands in front of it, so a shield between
    // the arrow's origin and the impact point still blocks the hit.
    const engine::RaycastHit2D shieldHit =
        engine::Physics2D::Linecast({from.x, from.y}, {impact.x, impact.y}, kShieldMask);
    if (shieldHit) {
      // A shield met at (2, 1) with the impact at (3, 1) puts the shield hit at (2.5, 1).
      const engine::Vector3 mid{(shieldHit.point.x + impact.x) * 0.5f,
                                (shieldHit.point.y + impact.y) * 0.5f, 0.0f};
      HitShield(mid);
      Blocked(impact);
    } else if (h && h->CanTakeDamage()) {
      HitHero(*h, {.amount = damage,
                   .bloodAt = impact,
                   .textAt = FloatingTextPointOf(*h, impact),
                   .stringID = "Combat_ArcherArrowHitYouForXDamage",
                   .color = Archer::fontColor,
                   .icon = &CombatLog::archerTexture});
    }
    // The arrow goes whether it was blocked, did damage or met a hero who cannot take damage at
    // the moment.
    engine::Object::Destroy(gameObject());
  } else if (other.CompareTag(tags::kMonster)) {
    AddArcherToHiddenArchersListIfNeeded();
    hasHitSomething = true;
    if (Monster* m = go->GetComponent<Monster>()) {
      m->DealDamage(damage, DamageImpactType::Ranged, gameObject(), false, nullptr);
      // The number appears at the monster's own text point if it has one, otherwise where the
      // arrow struck.
      const engine::Vector3 at =
          m->floatingTextSpawnPoint ? m->floatingTextSpawnPoint->transform()->position() : impact;
      FloatingText::CreateFloatingText(at, FloatingText::FormatDamageForText(damage),
                                       engine::Color::white(), FloatingText::DamageDealtFontSize,
                                       hero.get());
    }
    engine::Object::Destroy(gameObject());
  }
  // Spikes and unhandled tags leave the flag unset and so make no contact sound.
  if (hasHitSomething && makingContactAudioSource) {
    makingContactAudioSource->SetEnabled(true);
    PlayForHero(hero.get(), makingContactAudioSource.get());
  }
}

void ArcherArrow::Blocked(engine::Vector3 at) {
  Hero* h = hero.get();
  if (!h) return;
  ShowBlocked(*h, at);
  if (CombatLog* log = CombatLogOf(h)) {
    log->AddEntryWithTextures(GetBlockedString(), log->shieldTexture, log->shieldTexture,
                              log->archerTextureLeft);
  }
}

std::string ArcherArrow::GetBlockedString() {
  return LocalisedWith("Combat_YourShieldBlockedArcherArrow",
                       {{"%SHIELD_COLOR%", ColorTag(Shield::fontColor)},
                        {"%ARCHER_COLOR%", ColorTag(Archer::fontColor)}});
}

void ArcherArrow::AddArcherToHiddenArchersListIfNeeded() {
  // An archer that is gone or being destroyed must not return to the list that OnSlain took it
  // off.
  if (!archer || archer->gameObject()->IsDestroying()) return;
  LevelCreator* lc = LevelCreator::Global.get();
  if (LevelCreatorRoom* room = lc ? lc->CurrentRoom() : nullptr) {
    room->AddArcherToHiddenArchersList(archer.get());
  }
}

void ArcherArrow::HitShield(engine::Vector3 impactPoint) {
  // Set ahead of Destroy so that later contacts are ignored and OnDisable does not ask for
  // destruction again.
  hasHitSomething = true;
  Hero* h = hero.get();
  if (h && h->shield) h->shield->HitShield(impactPoint);
  engine::Object::Destroy(gameObject());
}

void ArcherArrow::OnDisable() {
  // An arrow whose room is hidden before it struck anything goes with it.
  if (!hasHitSomething && !gameObject()->IsDestroying()) engine::Object::Destroy(gameObject());
}

void ArcherArrow::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("hasHitSomething", hasHitSomething);
}

}  // namespace game
