#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A prototype star; it has no behaviour.
class Star : public engine::Behaviour {
  ENGINE_COMPONENT(Star)
};

}  // namespace game
