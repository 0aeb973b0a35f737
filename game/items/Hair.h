/*
 * A hair garment that adds no members of its own to Garment.
 */
#pragma once

#include "game/items/Garment.h"

namespace game {

class Hair : public Garment {
  ENGINE_COMPONENT(Hair)
};

}  // namespace game
