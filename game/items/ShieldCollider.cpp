/*
 * Keeps a separate object in step with a shield's position, facing and tilt, under a holder it
 * looks up by tag when it wakes.
 */
#include "game/items/ShieldCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/items/Shield.h"

namespace game {

void ShieldCollider::Awake() {
  if (engine::GameObject* holder = engine::GameObject::FindWithTag(tags::kShieldColliders)) {
    transform()->SetParent(holder->transform());
  }
}

void ShieldCollider::UpdatePosition() {
  if (!shield) return;
  engine::Transform* t = transform();
  t->SetPosition(shield->transform()->position());
  // A shield without a hero counts as facing right.
  const bool right = !shield->hero || shield->hero->FacesRight();
  engine::Vector3 scale = t->localScale();
  scale.x = right ? 1.0f : -1.0f;
  t->SetLocalScale(scale);
  // Facing left, the angles change sign along with the mirrored x scale: 30 degrees becomes -30.
  const engine::Vector3 e = shield->transform()->localEulerAngles();
  t->SetLocalEulerAngles(right ? e : e * -1.0f);
}

}  // namespace game
