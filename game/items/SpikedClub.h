#pragma once

#include "game/items/Weapon2.h"

namespace game {

// The heavy club with its slam attack.
class SpikedClub : public Weapon2 {
  ENGINE_COMPONENT(SpikedClub)

 public:
  static constexpr const char* fontColor = "#dabcb4";

  // Raised for the slam: its hero neither walks nor jumps meanwhile.
  bool clubIsUp = false;
};

}  // namespace game
