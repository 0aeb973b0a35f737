/*
 * Moves an object straight toward its target at a growing speed and destroys it once close enough.
 * Without a target it neither moves by this code nor gains speed.
 */
#include "game/story/SoulForOldMan.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace game {

void SoulForOldMan::Start() {
  speed = kStartSpeed;
}

void SoulForOldMan::Update() {
  const float dt = engine::Time::deltaTime();
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity(body->velocity() * (kVelocityDamping * dt));
  }
  if (!target) return;
  const engine::Vector3 to = target->transform()->position();
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 step = to - at;
  const float distance = step.magnitude();
  const float move = speed * dt;
  // Landing exactly on the target prevents overshoot and a division by a zero distance. At speed 2
  // and dt 0.02 the move is 0.04.
  transform()->SetPosition(distance <= move ? to : at + step * (move / distance));
  speed += kAcceleration * dt;
  if ((to - transform()->position()).magnitude() < kArrivalDistance) {
    engine::Object::Destroy(gameObject());
  }
}

}  // namespace game
