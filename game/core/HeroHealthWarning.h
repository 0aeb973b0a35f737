#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The hero's low-health warning; switched on while the hero's health is low.
class HeroHealthWarning : public engine::Behaviour {
  ENGINE_COMPONENT(HeroHealthWarning)
};

}  // namespace game
