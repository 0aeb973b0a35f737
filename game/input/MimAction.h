#pragma once

#include <cstdint>

namespace game {

// The actions a player can take; every query of the heroes' input names one of these.
enum class MimAction : int32_t {
  Pause = 1,
  MoveUp = 2,
  MoveDown = 3,
  Confirm = 4,
  GoBack = 5,
  MoveLeft = 6,
  MoveRight = 7,
  Jump = 8,
  Attack = 9,
  PrevItem = 10,
  NextItem = 11,
  ShieldBlock = 12,
  Interact = 13,
  ShowInventory = 14,
  CombatLog = 15,
  DevConsole = 16,
  ShowWeaponWheel = 17,
};

}  // namespace game
