/*
 * Schedules the removal of its own object by name, so the string given to Invoke has to match the
 * entry in the method table.
 */
#include "game/core/gore/BloodSpout.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

void BloodSpout::Start() {
  Invoke("DestroyThis", kLifeSeconds);
}

void BloodSpout::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& BloodSpout::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("DestroyThis", &BloodSpout::DestroyThis)});
  return t;
}

}  // namespace game
