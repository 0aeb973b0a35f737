/*
 * Queues the removal on the ball, whose method table holds the name.
 */
#include "game/monsters/FireMageFlameBallVisibilityHelper.h"

#include "game/monsters/FireMageFlameBall.h"

namespace game {

void FireMageFlameBallVisibilityHelper::OnBecameInvisible() {
  if (ball) ball->Invoke("DestroyThis", kOffScreenSeconds);
}

}  // namespace game
