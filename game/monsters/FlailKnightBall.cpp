/*
 * Looks for heroes and shields overlapping the ball every frame and turns each accepted contact
 * into a smash. Smash settles the outcome as a shield hit, a block or damage, then pushes the hero
 * away whatever the outcome was. It also adds the hero to a queue that Update consults before
 * smashing a hero's body, and books the removal of that entry. Additions and removals must stay
 * paired one to one, or heroes would leave the queue too early or never.
 */
#include "game/monsters/FlailKnightBall.h"

#include <algorithm>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ElementType.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/items/Shield.h"
#include "game/items/ShieldCollider.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/FlailKnight.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

void FlailKnightBall::Start() {
  if (!glow) return;
  // One full, one partial and one empty channel, in a random order: a bright, saturated glow.
  float values[3] = {1.0f, engine::Random::Range(0.0f, 1.0f), 0.0f};
  // Two swaps shuffle the channels, giving all six orders the same chance. With a partial value of
  // 0.4, red = 2 turns {1, 0.4, 0} into {0, 0.4, 1}, and green = 2 then gives {0, 1, 0.4}.
  const int red = engine::Random::Range(0, 3);
  std::swap(values[0], values[red]);
  const int green = 1 + engine::Random::Range(0, 2);
  std::swap(values[1], values[green]);
  engine::Color c = glow->color();
  c.r = values[0];
  c.g = values[1];
  c.b = values[2];
  glow->SetColor(c);
}

void FlailKnightBall::Update() {
  auto* circle = CachedSibling(*this, circle_);
  const engine::Vector3 at = transform()->position();
  // Bounds are in world units, so the search matches the ball's size on screen without any scaling
  // here. With no collider the radius is 0.
  const float radius = circle ? circle->bounds().extents.x : 0.0f;
  // Results go into the fixed array, so no more than 20 colliders are handled in one frame.
  // Entries past the returned count are left from earlier frames and must not be read.
  const int found = engine::Physics2D::OverlapCircleNonAlloc(
      {at.x, at.y}, radius, std::span<engine::Collider2D*>(colliders), kHitMask);
  for (int i = 0; i < found; ++i) {
    engine::Collider2D* c = colliders[static_cast<std::size_t>(i)];
    if (!c) continue;
    engine::GameObject* other = c->gameObject();
    // The contact point is taken as halfway between the two centres.
    const engine::Vector3 impact = (at + other->transform()->position()) * 0.5f;
    if (Hero* h = other->GetComponent<Hero>()) {
      const bool recent =
          std::any_of(heroesRecentlyHit.begin(), heroesRecentlyHit.end(),
                      [h](const engine::Ref<Hero>& each) { return each.get() == h; });
      if (recent) continue;
      Smash(*h, impact, false);
    } else if (auto* sc = other->GetComponent<ShieldCollider>()) {
      // A shield without an owner has nobody to push or to show a block for.
      if (!sc->shield || !sc->shield->hero) continue;
      Smash(*sc->shield->hero, impact, true);
    }
  }
}

void FlailKnightBall::Smash(Hero& h, engine::Vector3 impact, bool shieldHit) {
  const engine::Vector3 at = transform()->position();
  if (shieldHit) {
    if (h.shield) {
      h.shield->HitShield(impact);
      h.shield->Vibrate();
    }
    // The shield's own path: no block is counted.
    FloatingText::CreateFloatingText(impact, LanguageManager::GetString("Combat_Blocked"),
                                     engine::Color::white(), FloatingText::BlockedFontSize, &h);
  } else if (h.CanTakeDamage()) {
    if (h.CanBlockExplosion(at)) {
      ShowBlocked(h, impact);
      if (h.shield) h.shield->HitShield(impact);
    } else {
      // The damage comes from the knight's monster; if either reference is gone the hit deals 0.
      const Monster* m = flailKnight ? flailKnight->monster.get() : nullptr;
      HitHero(h, {.amount = m ? m->baseDamage : 0,
                  .bloodAt = impact,
                  .textAt = FloatingTextPointOf(h, impact),
                  .stringID = "Combat_FlailKnightFlailSmashedYouForXDamage",
                  .color = FlailKnight::fontColor,
                  .icon = &CombatLog::flailKnightTexture});
    }
  }
  const float push = engine::Random::Range(kMinPushX, kMaxPushX);
  // The push points away from the ball: with the ball at x = 5 and the hero at 3 it is negative,
  // to the left. Equal positions also push left.
  const float x = at.x >= h.transform()->position().x ? -push : push;
  if (auto* body = h.GetComponent<engine::Rigidbody2D>()) {
    body->AddForce({x, engine::Random::Range(kMinPushY, kMaxPushY)});
  }
  // This happens for shield hits and blocks too, so a blocked ball does not smash the hero's body
  // right afterwards.
  heroesRecentlyHit.emplace_back(&h);
  PlayForHero(&h, hitSound.get());
  Invoke("RemoveHero", kRehitSeconds);
}

// Every removal is booked with the same delay, so the entry due to leave is the one at the front.
void FlailKnightBall::RemoveHero() {
  if (!heroesRecentlyHit.empty()) heroesRecentlyHit.pop_front();
}

// Invoke finds RemoveHero through this table by its text; renaming the method means changing the
// string here and in Smash.
const engine::MethodTable& FlailKnightBall::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("RemoveHero", &FlailKnightBall::RemoveHero)});
  return t;
}

void FlailKnightBall::DumpFields(engine::Fields& fields) const {
  fields.Add("heroesRecentlyHit", static_cast<int>(heroesRecentlyHit.size()));
}

}  // namespace game
