#pragma once

#include "game/items/Garment.h"

namespace game {

// Headgear; a hero may wear none.
class Hat : public Garment {
  ENGINE_COMPONENT(Hat)

 public:
  // The wearer's hair is hidden while this hat is worn.
  bool hideHair = false;
};

}  // namespace game
