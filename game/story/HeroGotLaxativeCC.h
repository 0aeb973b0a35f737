#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// One of the laxative errand's story scenes.
class HeroGotLaxativeCC : public engine::Behaviour {
  ENGINE_COMPONENT(HeroGotLaxativeCC)
};

}  // namespace game
