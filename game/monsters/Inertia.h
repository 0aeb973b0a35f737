#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A marker from the prototype creatures; it has no behaviour.
class Inertia : public engine::Behaviour {
  ENGINE_COMPONENT(Inertia)
};

}  // namespace game
