/*
 * Waking starts a timer of kLifetime seconds that destroys the whole object.
 */
#include "game/items/AxeSolidHitSparks.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace game {

void AxeSolidHitSparks::Awake() {
  Invoke("DestroyThis", kLifetime);
}

// The name has to match the string given to Invoke in Awake.
const engine::MethodTable& AxeSolidHitSparks::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyThis", &AxeSolidHitSparks::DestroyThis)};
  return table;
}

void AxeSolidHitSparks::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

}  // namespace game
