/*
 * Destroys its game object one second after BeginMoving, through a delayed call by name; the
 * string given to Invoke must match the entry in Methods.
 */
#include "game/progression/CoinIsMovingUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

void CoinIsMovingUp::BeginMoving() {
  Invoke("DestroyThis", kLifetime);
}

void CoinIsMovingUp::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& CoinIsMovingUp::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyThis", &CoinIsMovingUp::DestroyThis)};
  return table;
}

}  // namespace game
