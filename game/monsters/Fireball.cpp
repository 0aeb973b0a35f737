/*
 * Moves a projectile toward its target's current position every frame and ends it on the first
 * trigger it enters. The burst plays a sound, spawns the explosion, then searches the monster
 * layer within a radius taken from the fireball's own circle collider, and damages, pushes and
 * marks what it finds. Its position is read once beforehand, so spawn point, search and push share
 * one centre. A fireball whose target is gone removes itself without bursting.
 */
#include "game/monsters/Fireball.h"

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsFlinching.h"

namespace game {

namespace {

constexpr float kRightPushX = 200.0f;
constexpr float kLeftPushX = -100.0f;
constexpr float kPushY = 200.0f;
constexpr int kMinDamage = 1;
// The integer range leaves out its upper end, so damage is 1, 2 or 3.
constexpr int kMaxDamageExclusive = 4;

}  // namespace

void Fireball::Update() {
  if (!targetTransform) {
    engine::Object::Destroy(gameObject());
    return;
  }
  engine::Transform* t = transform();
  const engine::Vector3 target = targetTransform->transform()->position();
  const float dt = engine::Time::deltaTime();
  const float spin = target.x >= t->position().x ? -kSpinSpeed : kSpinSpeed;
  t->SetLocalEulerZ(t->localEulerAngles().z + spin * dt);
  // MoveTowards stops at the target instead of overshooting it, however long the frame was.
  t->SetPosition(engine::Vector3::MoveTowards(t->position(), target, kSpeed * dt));
}

void Fireball::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
  // A second trigger entered while the object is already being destroyed must not burst it again.
  if (gameObject()->IsDestroying()) return;
  const engine::Vector3 at = transform()->position();
  PlayClipOnce(explosionSound, kExplosionVolume);
  if (explosionPrefab) {
    engine::Instantiate(explosionPrefab.get(), at, engine::Quaternion::identity());
  }
  auto* circle = GetComponent<engine::CircleCollider2D>();
  // The collider's radius is local, so it is scaled to world size: radius 0.5 at scale 2 gives
  // 1.0, and kReach makes it 1.1. Without a circle the radius is 0.
  const float radius =
      (circle ? circle->radius() * std::fabs(transform()->lossyScale().x) : 0.0f) * kReach;
  engine::GameObject* heroObject = engine::GameObject::FindWithTag(tags::kHero);
  Hero* hero = heroObject ? heroObject->GetComponent<Hero>() : nullptr;
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll({at.x, at.y}, radius, layers::Mask(layers::kMonsters))) {
    engine::GameObject* go = c->gameObject();
    if (auto* monster = go->GetComponent<Monster>()) {
      monster->DealDamage(engine::Random::Range(kMinDamage, kMaxDamageExclusive),
                          DamageImpactType::Ranged, gameObject(), false, hero);
    }
    if (auto* body = go->GetComponent<engine::Rigidbody2D>()) {
      const bool right = go->transform()->position().x > at.x;
      body->AddForceAtPosition({right ? kRightPushX : kLeftPushX, kPushY}, {at.x, at.y});
    }
    go->AddComponent<MonsterIsFlinching>();
  }
  engine::Object::Destroy(gameObject());
}

}  // namespace game
