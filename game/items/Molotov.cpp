/*
 * Trigger contact swaps the bottle for an explosion object, and the explosion removes itself by a
 * delayed call. That call goes by method name, so the string in Start must match the one in
 * Methods.
 */
#include "game/items/Molotov.h"

#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"

namespace game {

void Molotov::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.isTrigger()) return;
  // Without a prefab the bottle still goes, just with no explosion.
  if (explosionPrefab) {
    engine::Instantiate(explosionPrefab.get(), transform()->position(),
                        engine::Quaternion::identity());
  }
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& MolotovExplosion::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyExplosion", &MolotovExplosion::DestroyExplosion)};
  return table;
}

void MolotovExplosion::Start() {
  Invoke("DestroyExplosion", kLifetime);
}

void MolotovExplosion::DestroyExplosion() {
  engine::Object::Destroy(gameObject());
}

}  // namespace game
