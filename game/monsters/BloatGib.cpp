/*
 * Gives a flying piece its effect on what it touches, for a limited time. Both physics callbacks
 * lead to Touch, which either bounces the piece off a shield or stuns a monster. Once the time
 * drawn in Start is over, Update stops the particles, turns the trigger off and disables the
 * component.
 */
#include "game/monsters/BloatGib.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/items/Shield.h"
#include "game/items/ShieldCollider.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

// A raised shield bats the piece away and a little up.
constexpr float kMinBatX = 4.5f;
constexpr float kBatXFactor = 4.5f;
constexpr float kBatYFactor = 3.0f * 0.6f;
constexpr float kBatLift = 3.0f;

}  // namespace

void BloatGib::Start() {
  endTime = engine::Time::time() + engine::Random::Range(kMinLifeSeconds, kMaxLifeSeconds);
}

void BloatGib::Update() {
  if (engine::Time::time() < endTime) return;
  if (thisParticleSystem) thisParticleSystem->emission().enabled = false;
  if (otherCollider) {
    otherCollider->SetEnabled(false);
  } else {
    engine::LogWarning("BloatGib otherCollider is null!");
  }
  SetEnabled(false);
}

void BloatGib::OnTriggerEnter2D(engine::Collider2D& other) {
  // Touches count until Update disables the component at the end of its time.
  if (enabled()) Touch(*other.gameObject());
}

void BloatGib::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (enabled() && collision.gameObject()) Touch(*collision.gameObject());
}

void BloatGib::Touch(engine::GameObject& other) {
  if (other.CompareTag(tags::kShield)) {
    auto* sc = other.GetComponent<ShieldCollider>();
    Shield* shield = sc ? sc->shield.get() : nullptr;
    Hero* owner = shield ? shield->hero.get() : nullptr;
    // The velocity belongs to the parent piece, since this component sits on its child.
    engine::Transform* parent = transform()->parent();
    auto* body = parent ? parent->gameObject()->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (body) {
      const engine::Vector2 v = body->velocity();
      // The side comes from the sign of the shield owner's x scale; without an owner it is
      // positive.
      const float side = owner && owner->transform()->localScale().x < 0.0f ? -1.0f : 1.0f;
      // The incoming direction is dropped. A velocity of (-2, -1) becomes 9 toward the shield's
      // side and 1.8 + 3 = 4.8 up; a piece at rest still leaves with 4.5 and 3.
      body->SetVelocity({std::max(kMinBatX, std::fabs(v.x) * kBatXFactor) * side,
                         std::fabs(v.y) * kBatYFactor + kBatLift});
    }
    if (shield) {
      const engine::Vector3 at =
          otherCollider ? otherCollider->bounds().center : transform()->position();
      shield->HitShield(at);
      shield->Vibrate();
    }
    // A shield ends the touch here, even if no body or Shield was found.
    return;
  }
  auto* stun = other.GetComponent<MonsterIsStunned>();
  // A monster that is already stunned is left alone, so further pieces don't start its stun again.
  if (stun && !stun->isStunned) stun->Stun();
}

void BloatGib::DumpFields(engine::Fields& fields) const {
  fields.Add("endTime", endTime);
}

}  // namespace game
