/*
 * Schedules the removal of its whole game object when it starts. Invoke looks DestroyThis up by
 * name, so the string in Start must match the one in Methods().
 */
#include "game/monsters/ConductorGhost.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

void ConductorGhost::Start() {
  Invoke("DestroyThis", kLifeSeconds);
}

void ConductorGhost::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& ConductorGhost::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("DestroyThis", &ConductorGhost::DestroyThis)});
  return t;
}

}  // namespace game
