/*
 * Gives the burst a fixed life by scheduling its own destruction in Start.
 */
#include "game/progression/HeartPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

void HeartPickup::Start() {
  Invoke("DestroyThis", kLifetime);
}

void HeartPickup::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

// Lets Invoke find DestroyThis; the text here and in Start must match.
const engine::MethodTable& HeartPickup::Methods() const {
  static const engine::MethodTable table{engine::Method("DestroyThis", &HeartPickup::DestroyThis)};
  return table;
}

}  // namespace game
