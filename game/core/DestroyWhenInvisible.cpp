/*
 * Destroys the whole game object, not just this component, once it goes out of view.
 */
#include "game/core/DestroyWhenInvisible.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

void DestroyWhenInvisible::OnBecameInvisible() {
  engine::Object::Destroy(gameObject());
}

}  // namespace game
