/*
 * Removes its own game object a fixed time after it starts: Start schedules DestroySpark by name,
 * and the method table lets that name resolve.
 */
#include "game/items/ShieldBlockSpark.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

void ShieldBlockSpark::Start() {
  Invoke("DestroySpark", kLifeSeconds);
}

void ShieldBlockSpark::DestroySpark() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& ShieldBlockSpark::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("DestroySpark", &ShieldBlockSpark::DestroySpark)});
  return t;
}

}  // namespace game
