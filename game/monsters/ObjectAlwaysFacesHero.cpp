/*
 * Keeps an object turned towards a hero. Update chooses the hero, CanFlip applies the stealth and
 * sight rules, and Face does the turning, through ObjectIsFlipping if there is one and otherwise
 * by mirroring the scale. FaceHero and FaceAwayFromHero go straight to Face, so those rules do not
 * hold for them.
 */
#include "game/monsters/ObjectAlwaysFacesHero.h"

#include <cmath>

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/hero/Hero.h"

namespace game {

void ObjectAlwaysFacesHero::Start() {
  if (!hero) hero = Hero::GetHero();
}

void ObjectAlwaysFacesHero::Update() {
  // Off screen both the choice and the turn are skipped; without a sprite renderer the work is
  // done every frame.
  if (spriteRenderer && !spriteRenderer->isVisible()) return;
  const GameInfo* info = GameInfo::global.get();
  // With fewer than two heroes there is nothing to choose, and the hero already set is kept.
  if (info && info->heroes.size() >= 2) {
    const engine::Vector3 at = transform()->position();
    Hero* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Ref<Hero>& each : info->heroes) {
      if (!each || !each->isAlive || !each->IsInViewFromPosition(at)) continue;
      const engine::Vector3 d = each->transform()->position() - at;
      const float distance = std::sqrt(d.x * d.x + d.y * d.y);
      // Heroes at offsets (3, 4) and (6, 0) are 5 and 6 away, so the first wins. On a tie the
      // earlier one in the list stays.
      if (!best || distance < bestDistance) {
        best = each.get();
        bestDistance = distance;
      }
    }
    // When no hero qualifies, the previous choice stays in place.
    if (best) hero = best;
  }
  if (hero && CanFlip()) Face(true);
}

// The hero must not be null here; Update checks that before calling.
bool ObjectAlwaysFacesHero::CanFlip() const {
  if (hero->isStealthed && !ignoreStealth) return false;
  if (!requireLineOfSight) return true;
  const engine::Vector3 a = transform()->position();
  const engine::Vector3 b = hero->transform()->position();
  // Sight is clear when the line between the two positions meets nothing in kSightMask; triggers
  // do not block it.
  return !engine::Physics2D::Linecast({a.x, a.y}, {b.x, b.y}, kSightMask,
                                      engine::QueryTriggerInteraction::Ignore);
}

void ObjectAlwaysFacesHero::FaceHero() {
  Face(true);
}

void ObjectAlwaysFacesHero::FaceAwayFromHero() {
  Face(false);
}

void ObjectAlwaysFacesHero::EnableComponent() {
  SetEnabled(true);
}

void ObjectAlwaysFacesHero::Face(bool towards) {
  // Looked up here as well, since a direct call can come before Start has run.
  if (!hero) hero = Hero::GetHero();
  if (!hero) return;
  const float heroX = hero->transform()->position().x;
  if (auto* flip = GetComponent<ObjectIsFlipping>()) {
    flip->TurnRelativeTo(heroX, towards);
    return;
  }
  // Without a turn of its own the object faces the other way at once.
  const float ownX = transform()->position().x;
  // With the hero at 3 and the object at 5, towards means left and away means right. At equal x
  // both face right.
  const bool faceRight = towards ? heroX >= ownX : heroX <= ownX;
  engine::Vector3 scale = transform()->localScale();
  // Taking the size without its sign keeps repeated turns stable: -1.5 turned right gives 1.5, and
  // 1.5 stays 1.5.
  const float size = std::fabs(scale.x);
  scale.x = faceRight ? size : -size;
  transform()->SetLocalScale(scale);
}

const engine::MethodTable& ObjectAlwaysFacesHero::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("EnableComponent", &ObjectAlwaysFacesHero::EnableComponent)});
  return t;
}

}  // namespace game
