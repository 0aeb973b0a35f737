/*
 * Pins an object to a fixed height in each LateUpdate and, while it has no parent, also to the x
 * of the parent recorded in Awake.
 */
#include "game/core/Shadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

void Shadow::Awake() {
  // Read before SetParent(nullptr), after which the old parent could no longer be found through
  // the transform.
  origParent = transform()->parent();
  if (detach) transform()->SetParent(nullptr);
}

void Shadow::LateUpdate() {
  engine::Transform* t = transform();
  engine::Vector3 at = t->position();
  at.y = y;
  if (!t->parent()) {
    // With the recorded parent gone there is nothing left to follow, so the object destroys itself
    // and skips the position write.
    if (!origParent) {
      engine::Object::Destroy(gameObject());
      return;
    }
    at.x = origParent->position().x;
  }
  t->SetPosition(at);
}

}  // namespace game
