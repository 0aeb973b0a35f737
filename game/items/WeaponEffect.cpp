/*
 * Resets the effect's world scale and rotation while it is detached, then returns it to the parent
 * remembered in Awake.
 */
#include "game/items/WeaponEffect.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

void WeaponEffect::Awake() {
  origParent = transform()->parent();
}

void WeaponEffect::LateUpdate() {
  engine::Transform* t = transform();
  t->SetParent(nullptr, true);
  t->SetLocalScale(engine::Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetParent(origParent.get(), true);
}

}  // namespace game
