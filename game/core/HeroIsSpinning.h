#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The hero's spin state; switching it off and on again starts a fresh spin.
class HeroIsSpinning : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsSpinning)
};

}  // namespace game
