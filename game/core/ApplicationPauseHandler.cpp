/*
 * Both callbacks only raise the flag, so resuming or regaining focus leaves it set.
 */
#include "game/core/ApplicationPauseHandler.h"

namespace game {

void ApplicationPauseHandler::OnApplicationPause(bool paused) {
  if (paused) needToPause = true;
}

void ApplicationPauseHandler::OnApplicationFocus(bool focused) {
  if (!focused) needToPause = true;
}

}  // namespace game
