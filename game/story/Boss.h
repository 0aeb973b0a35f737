#pragma once

#include "game/core/Creature.h"

namespace game {

// Base of the bosses. A boss takes its hits through the BossBody components on its colliders.
class Boss : public Creature {
  ENGINE_COMPONENT(Boss)
};

}  // namespace game
