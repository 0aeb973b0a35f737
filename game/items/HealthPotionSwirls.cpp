/*
 * Turns the swirls on for a drink and winds them down in two delayed steps: emission stops first,
 * then the component. The delayed calls go by name through the method table.
 */
#include "game/items/HealthPotionSwirls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/items/HealthPotionEffectGlow.h"

namespace game {
namespace {

constexpr engine::Vector3 kGlowScale{0.83f, 1.0f, 0.0f};

}  // namespace

const engine::MethodTable& HealthPotionSwirls::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DisableSwirls", &HealthPotionSwirls::DisableSwirls),
      engine::Method("DisableComponent", &HealthPotionSwirls::DisableComponent),
  };
  return table;
}

void HealthPotionSwirls::EnableSwirls() {
  // Drops the stop still pending from an earlier drink, which would cut the new swirls short.
  CancelInvoke();
  if (particles) {
    particles->emission().enabled = true;
    particles->Play();
  }
  SetEnabled(true);
}

void HealthPotionSwirls::DisableSwirls() {
  if (particles) particles->emission().enabled = false;
  // The spin goes on while particles already in the air die out.
  Invoke("DisableComponent", kLingerSeconds);
}

void HealthPotionSwirls::DisableComponent() {
  SetEnabled(false);
}

void HealthPotionSwirls::Update() {
  transform()->Rotate({0.0f, rotationSpeed * engine::Time::deltaTime(), 0.0f});
}

void HealthPotionSwirls::LateUpdate() {
  if (!glow || !hero) return;
  engine::Transform* t = glow->transform();
  // With no parent the local scale is the world scale, so a mirrored hero cannot flip the glow.
  // Reattaching keeps that world size.
  t->SetParent(nullptr, true);
  t->SetLocalScale(kGlowScale);
  t->SetParent(hero->transform(), true);
  t->SetRotation(engine::Quaternion::identity());
}

}  // namespace game
