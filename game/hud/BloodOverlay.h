#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The full-screen red flash of a hit.
class BloodOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(BloodOverlay)
};

}  // namespace game
