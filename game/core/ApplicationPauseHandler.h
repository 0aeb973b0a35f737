#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Remembers that the application went to the background or lost the input focus, so that the
// game can open its pause menu when the player comes back. Only its reader clears the flag.
class ApplicationPauseHandler : public engine::Behaviour {
  ENGINE_COMPONENT(ApplicationPauseHandler)

 public:
  bool needToPause = false;

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace game
