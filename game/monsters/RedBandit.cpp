/*
 * Drives the bandit with a sideways push applied afresh each frame; its sign flips when contact
 * with a block, a hero or a monster gets past a cooldown. The sprite's mirroring runs on its own
 * repeating timer and takes no account of the direction of travel. Timers find their methods by
 * name, so the strings given to Invoke must match the method table.
 */
#include "game/monsters/RedBandit.h"

#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"

namespace game {

void RedBandit::Start() {
  timeSwitched = 0.0f;
  Invoke("FlipSprite", kFlipSeconds);
  xForce = kForce;
}

void RedBandit::Update() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  // Sideways speed is cleared before the push so that it cannot build up over frames; vertical
  // speed is kept, so a fall goes on undisturbed.
  body->SetVelocity({0.0f, body->velocity().y});
  body->AddForce({xForce, 0.0f});
}

void RedBandit::FlipSprite() {
  if (spriteRenderer) {
    engine::Transform* t = spriteRenderer->transform();
    engine::Vector3 s = t->localScale();
    // Only the sign of the old x scale counts: 2.5 becomes -1, then 1.
    s.x = s.x >= 0.0f ? -1.0f : 1.0f;
    t->SetLocalScale(s);
  }
  Invoke("FlipSprite", kFlipSeconds);
}

void RedBandit::Jump() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({0.0f, kJumpForce});
  Invoke("Jump", engine::Random::Range(kMinJumpGap, kMaxJumpGap));
}

void RedBandit::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Bump(collision);
}

void RedBandit::OnCollisionStay2D(const engine::Collision2D& collision) {
  Bump(collision);
}

void RedBandit::Bump(const engine::Collision2D& collision) {
  const engine::GameObject* other = collision.gameObject();
  if (!other) return;
  if (!other->CompareTag(tags::kBlock) && !other->CompareTag(tags::kHero) &&
      other->layer() != layers::kMonsters) {
    return;
  }
  const float now = engine::Time::time();
  // After a turn at 5.0 s, contact at 5.9 s is ignored and at 6.0 s it turns again, so lasting
  // contact cannot reverse it on every physics step.
  if (timeSwitched + kTurnGap > now) return;
  xForce = xForce == kForce ? -kForce : kForce;
  timeSwitched = now;
}

const engine::MethodTable& RedBandit::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("FlipSprite", &RedBandit::FlipSprite),
                                      engine::Method("Jump", &RedBandit::Jump)});
  return t;
}

void RedBandit::DumpFields(engine::Fields& fields) const {
  fields.Add("xForce", xForce);
  fields.Add("timeSwitched", timeSwitched);
}

}  // namespace game
