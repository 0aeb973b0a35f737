#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A body part of a bloat: it lands with the bloat's own sound.
class BloatGib : public engine::Behaviour {
  ENGINE_COMPONENT(BloatGib)
};

}  // namespace game
