/*
 * Moves the slime in separate hops, with MoveForward rescheduling itself each time whether or not
 * it found ground to jump from. Wall contact only sets a flag, and the next MoveForward mirrors
 * the sprite before choosing the push, so facing and direction of travel share the sign of the x
 * scale.
 */
#include "game/monsters/Slime.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

void Slime::Start() {
  Invoke("MoveForward", kHopSeconds);
}

void Slime::MoveForward() {
  engine::Transform* t = transform();
  if (needsToTurnAround) {
    needsToTurnAround = false;
    engine::Vector3 s = t->localScale();
    s.x = -s.x;
    t->SetLocalScale(s);
  }
  const engine::Vector3 at = t->position();
  auto* circle = GetComponent<engine::CircleCollider2D>();
  const float offsetY = circle ? circle->offset().y : 0.0f;
  // The ray starts at the circle's height and must outreach its radius: radius 0.5 at scale 1
  // gives 0.6. The absolute value keeps a flipped y scale from shortening it.
  const float reach =
      (circle ? circle->radius() * std::fabs(t->lossyScale().y) : 0.0f) + kGroundReach;
  const engine::RaycastHit2D ground =
      engine::Physics2D::Raycast({at.x, at.y + offsetY}, {0.0f, -1.0f}, reach, 1);
  if (ground) {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
      body->AddForce({t->localScale().x * kHopForceX, kHopForceY});
    }
  }
  Invoke("MoveForward", kHopSeconds);
}

void Slime::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  // The wall touched last is ignored, so repeated contact with it cannot turn the slime back into
  // it; a different wall must come first.
  if (!other || !other->CompareTag(tags::kWall) || other == lastWallTouched.get()) return;
  needsToTurnAround = true;
  lastWallTouched = other;
}

const engine::MethodTable& Slime::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("MoveForward", &Slime::MoveForward)});
  return t;
}

void Slime::DumpFields(engine::Fields& fields) const {
  fields.Add("needsToTurnAround", needsToTurnAround);
}

void Slime::PlayHurtSound(Monster& /*monster*/) {
  PlayClipOnce(deathSound);
}

}  // namespace game
