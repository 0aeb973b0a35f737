/*
 * Relays the sprite's appearance on screen to the mage's OnCameIntoView.
 */
#include "game/monsters/FireMageBody.h"

#include "game/monsters/FireMage.h"

namespace game {

void FireMageBody::OnBecameVisible() {
  CancelInvoke();
  if (fireMage) fireMage->OnCameIntoView();
}

}  // namespace game
