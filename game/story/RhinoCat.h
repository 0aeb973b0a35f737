#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Ve Zavizaz, the lady's cat, as he sits in the home town.
class RhinoCat : public engine::Behaviour {
  ENGINE_COMPONENT(RhinoCat)
};

}  // namespace game
