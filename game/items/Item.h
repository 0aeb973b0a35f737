#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Kept so that old template data loads: an item of the old design. Nothing in play calls it.
class Item : public engine::Behaviour {
  ENGINE_COMPONENT(Item)
};

}  // namespace game
