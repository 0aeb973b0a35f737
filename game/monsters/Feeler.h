#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A monster's tongue that holds and pulls heroes.
class Feeler : public engine::Behaviour {
  ENGINE_COMPONENT(Feeler)
};

}  // namespace game
