#pragma once

#include "game/items/Garment.h"

namespace game {

class Outfit : public Garment {
  ENGINE_COMPONENT(Outfit)
};

}  // namespace game
