#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks the hero's heart bar; it has no behaviour of its own.
class HeartBar : public engine::Behaviour {
  ENGINE_COMPONENT(HeartBar)
};

}  // namespace game
