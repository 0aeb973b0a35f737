#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The camera zoom of a stealth kill, on the camera rig.
class StealthKillZoom : public engine::Behaviour {
  ENGINE_COMPONENT(StealthKillZoom)

 public:
  bool zoomingIn = false;
};

}  // namespace game
