#pragma once

#include "game/items/Garment.h"

namespace game {

// Headgear; a hero may wear none.
class Hat : public Garment {
  ENGINE_COMPONENT(Hat)
};

}  // namespace game
