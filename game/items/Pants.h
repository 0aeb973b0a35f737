/*
 * A distinct type for pants that adds nothing to Garment beyond the component macro.
 */
#pragma once

#include "game/items/Garment.h"

namespace game {

class Pants : public Garment {
  ENGINE_COMPONENT(Pants)
};

}  // namespace game
