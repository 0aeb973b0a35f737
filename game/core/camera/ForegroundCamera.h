#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks the camera that draws the foreground layer.
class ForegroundCamera : public engine::Behaviour {
  ENGINE_COMPONENT(ForegroundCamera)
};

}  // namespace game
