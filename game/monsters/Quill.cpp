/*
 * Flies toward its carrot until it touches an object on the monster layer or its time runs out. A
 * hit deals damage if there is a Monster, pushes the body if there is one, and destroys the quill.
 */
#include "game/monsters/Quill.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"

namespace game {

void Quill::Start() {
  // At 10 units per second this limits the flight to about 4 units.
  Invoke("DestroyQuill", kLifeSeconds);
}

void Quill::DestroyQuill() {
  engine::Object::Destroy(gameObject());
}

void Quill::Update() {
  if (hasHitSomething || !carrot) return;
  transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(),
                                                        carrot->transform()->position(),
                                                        kSpeed * engine::Time::deltaTime()));
}

void Quill::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  // Other layers are passed through without using up the hit.
  if (hasHitSomething || go->layer() != layers::kMonsters) return;
  // Destruction takes effect later, so the flag keeps a second monster touched in the same step
  // from being hurt.
  hasHitSomething = true;
  if (auto* monster = go->GetComponent<Monster>()) {
    monster->DealDamage(kDamage, DamageImpactType::Ranged, gameObject(), false, nullptr);
  }
  if (auto* body = go->GetComponent<engine::Rigidbody2D>()) {
    const float push = engine::Random::Range(kMinPushX, kMaxPushX);
    const bool left = go->transform()->localPosition().x < transform()->position().x;
    body->AddForce({left ? -push : push, engine::Random::Range(kMinPushY, kMaxPushY)});
  }
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& Quill::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("DestroyQuill", &Quill::DestroyQuill)});
  return t;
}

}  // namespace game
