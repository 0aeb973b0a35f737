#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Turns an object to face the other way by animating its x scale.
class ObjectIsFlipping : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectIsFlipping)
};

}  // namespace game
