/*
 * Casts a line between the blade's two points each frame while the component is enabled and the
 * leaper is not stunned, and settles a contact as a block, a wound or neither. Whichever it is, a
 * contact with the hero or a shield pushes both bodies and ends with the component disabling
 * itself, so one enabling gives at most one strike. Facing, damage and the hero come from the
 * leaper it refers to.
 */
#include "game/monsters/LeaperBlade.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/hud/CombatLog.h"
#include "game/items/Shield.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

// The throw that parts the fighters.
constexpr float kMinPushX = 250.0f;
constexpr float kMaxPushX = 350.0f;
constexpr float kMinPushY = 200.0f;
constexpr float kMaxPushY = 300.0f;
constexpr float kHeroPushShare = -0.25f;
constexpr float kMinHeroLift = 100.0f;
constexpr float kMaxHeroLift = 200.0f;

}  // namespace

void LeaperBlade::Update() {
  if (!leaper || !pointA || !pointB) return;
  const Monster* m = leaper->monster.get();
  if (m && m->monsterIsStunned && m->monsterIsStunned->isStunned) return;
  const engine::Vector3 a = pointA->transform()->position();
  const engine::Vector3 b = pointB->transform()->position();
  const bool facesRight = leaper->transform()->localScale().x >= 0.0f;
  // The first collider along the cast wins, so direction matters: facing right, the cast runs from
  // the point with the smaller x; facing left, it runs from a to b.
  const bool fromB = a.x >= b.x && facesRight;
  const engine::Vector3 from = fromB ? b : a;
  const engine::Vector3 to = fromB ? a : b;
  const engine::RaycastHit2D hit =
      engine::Physics2D::Linecast({from.x, from.y}, {to.x, to.y}, kCutMask);
  if (!hit) return;
  Hero* h = leaper->hero.get();
  if (!h) return;
  const engine::Vector3 at{hit.point.x, hit.point.y, 0.0f};
  const bool isShield = hit.collider->CompareTag(tags::kShield);
  const bool isHero = hit.collider->CompareTag(tags::kHero);
  if (!isShield && !isHero) return;

  bool block = isShield;
  bool hurt = false;
  // A hero who cannot take damage leaves both flags false: nothing is blocked or hurt, yet the
  // push below still happens.
  if (isHero && h->CanTakeDamage()) {
    block = h->CanBlockExplosion(leaper->transform()->position());
    hurt = !block;
  }
  if (block) {
    ShowBlocked(*h, at);
    if (h->shield) h->shield->HitShield(at);
    if (CombatLog* log = CombatLogOf(h)) {
      log->AddEntryWithTextures(GetShieldBlockString(), log->shieldTexture, log->shieldTexture,
                                log->leaperTexture);
    }
  } else if (hurt) {
    HitHero(*h, {.amount = leaper->monster ? leaper->monster->baseDamage : 0,
                 .bloodAt = at,
                 .textAt = FloatingTextPointOf(*h, at),
                 .stringID = "Combat_LeaperBladesLashedYouForXDamage",
                 .color = Leaper::fontColor,
                 .icon = &CombatLog::leaperTexture});
  }

  // The sign drives the leaper away from the hero. With the leaper on the right and a roll of 300,
  // it gets +300 and the hero -0.25 * 300 = -75.
  const float fx = leaper->transform()->position().x >= h->transform()->position().x
                       ? engine::Random::Range(kMinPushX, kMaxPushX)
                       : -engine::Random::Range(kMinPushX, kMaxPushX);
  if (auto* body = leaper->GetComponent<engine::Rigidbody2D>()) {
    body->AddForce({fx, engine::Random::Range(kMinPushY, kMaxPushY)});
  }
  if (auto* body = h->GetComponent<engine::Rigidbody2D>()) {
    body->AddForce({kHeroPushShare * fx, engine::Random::Range(kMinHeroLift, kMaxHeroLift)});
  }
  SetEnabled(false);
}

std::string LeaperBlade::GetShieldBlockString() {
  return LocalisedWith("Combat_YourShieldBlockedLeaperBlades",
                       {{"%SHIELD_COLOR%", ColorTag(Shield::fontColor)},
                        {"%LEAPER_COLOR%", ColorTag(Leaper::fontColor)}});
}

}  // namespace game
