/*
 * Deactivates its own game object as soon as it awakes.
 */
#include "game/story/VuvozizedToggler.h"

#include "engine/core/GameObject.h"

namespace game {

void VuvozizedToggler::Awake() {
  gameObject()->SetActive(false);
}

}  // namespace game
