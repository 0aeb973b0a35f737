#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The prototype dwarf; it has no behaviour.
class Dwarf : public engine::Behaviour {
  ENGINE_COMPONENT(Dwarf)
};

}  // namespace game
