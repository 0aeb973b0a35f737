/*
 * Spawns a bolt at its own position on start and again every second, each Attack scheduling the
 * next by name, which is why Attack has to stay in the method table.
 */
#include "game/monsters/Lifeless.h"

#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void Lifeless::Start() {
  Attack();
}

void Lifeless::Attack() {
  if (boltPrefab) {
    engine::Instantiate(boltPrefab.get(), transform()->position(), engine::Quaternion::identity());
  }
  Invoke("Attack", kBoltSeconds);
}

const engine::MethodTable& Lifeless::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Attack", &Lifeless::Attack)});
  return t;
}

}  // namespace game
