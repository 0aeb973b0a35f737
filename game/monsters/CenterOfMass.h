#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A marker from the prototype creatures; it has no behaviour.
class CenterOfMass : public engine::Behaviour {
  ENGINE_COMPONENT(CenterOfMass)
};

}  // namespace game
