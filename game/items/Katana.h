#pragma once

#include "game/items/Weapon2.h"

namespace game {

// The katana: a tall melee weapon like the axe.
class Katana : public Weapon2 {
  ENGINE_COMPONENT(Katana)
};

}  // namespace game
