#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A tooth a prototype bat spits; it has no behaviour of its own.
class BatTooth : public engine::Behaviour {
  ENGINE_COMPONENT(BatTooth)
};

}  // namespace game
