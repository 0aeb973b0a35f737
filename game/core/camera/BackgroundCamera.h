#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The camera that draws the room's backdrop; it clears to transparent black, so the cameras
// under it show through.
class BackgroundCamera : public engine::Behaviour {
  ENGINE_COMPONENT(BackgroundCamera)

 public:
  void Awake() override;
};

}  // namespace game
