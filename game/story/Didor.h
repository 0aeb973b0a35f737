#pragma once

#include "game/story/Boss.h"

namespace game {

// Didor, the floating boss.
class Didor : public Boss {
  ENGINE_COMPONENT(Didor)
};

}  // namespace game
