/*
 * Destroys its own game object when it is disabled or when SelfDestructThis is called, and adds
 * that method to Behaviour's method table so it can be found by name.
 */
#include "game/core/SelfDestruct.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

void SelfDestruct::SelfDestructThis() {
  engine::Object::Destroy(gameObject());
}

void SelfDestruct::OnDisable() {
  SelfDestructThis();
}

const engine::MethodTable& SelfDestruct::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("SelfDestructThis", &SelfDestruct::SelfDestructThis)});
  return t;
}

}  // namespace game
