#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The glow under a co-op hero in its player's colour.
class HeroMultiplayerGlow : public engine::Behaviour {
  ENGINE_COMPONENT(HeroMultiplayerGlow)
};

}  // namespace game
