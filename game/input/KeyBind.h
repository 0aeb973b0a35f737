#pragma once

#include <cstdint>

namespace game {

// The kind of a controls-screen row: keyboard rows, then player 1's pad rows. Players 2 to 4
// number their pad rows from 100, 200 and 300 by the same offsets.
enum class KeyBind : int32_t {
  None = 0,
  MoveLeft = 1,
  MoveRight = 2,
  Jump = 3,
  Interact = 4,
  Attack = 5,
  Block = 6,
  SwitchWeaponUp = 7,
  SwitchWeaponDown = 8,
  ResetToDefaults = 9,
  SwitchInventoryType = 10,
  Player1_Controller_MoveLeft = 11,
  Player1_Controller_MoveRight = 12,
  Player1_Controller_Jump = 13,
  Player1_Controller_Interact = 14,
  Player1_Controller_Attack = 15,
  Player1_Controller_Block = 16,
  Player1_Controller_SwitchWeaponUp = 17,
  Player1_Controller_SwitchWeaponDown = 18,
  Player1_Controller_SwitchInventoryType = 19,
  Player1_Controller_Start = 20,
  Player1_Controller_Confirm = 21,
  Player1_Controller_Cancel = 22,
  Player1_Controller_Up = 23,
  Player1_Controller_Down = 24,
  SwitchInputType = 25,
  Player1_Controller_Left = 26,
  Player1_Controller_Right = 27,
  SwitchInputDriver = 28,
  ShowCombatLog = 29,
  Player1_Controller_ShowCombatLog = 30,
  ShowInventory = 31,
  Player1_Controller_ShowInventory = 32,
  ShowWeaponWheel = 33,
  Player1_Controller_ShowWeaponWheel = 34,
  DevConsole = 35,
  Player1_Controller_DevConsole = 36,
};

}  // namespace game
