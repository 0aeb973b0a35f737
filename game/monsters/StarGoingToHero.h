#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A prototype star flying to the hero; it has no behaviour.
class StarGoingToHero : public engine::Behaviour {
  ENGINE_COMPONENT(StarGoingToHero)
};

}  // namespace game
