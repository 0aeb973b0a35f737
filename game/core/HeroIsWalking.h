#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The hero's walking state; its per-frame step runs only while it is on.
class HeroIsWalking : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsWalking)
};

}  // namespace game
