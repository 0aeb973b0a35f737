#pragma once

namespace game {

class Hero;

// The two "step to another item" queries the inventory and the tutorial share: the
// PrevItem/NextItem actions, or the mouse wheel for a hero who may use the keyboard.
class UserInput {
 public:
  // The mouse wheel this frame: above 0 scrolled up, below 0 down, 0 still.
  static float Wheel();
  // PrevItem pressed this frame, or the wheel scrolled up.
  static bool CycleWeaponUp(Hero* hero);
  // NextItem pressed this frame, or the wheel scrolled down.
  static bool CycleWeaponDown(Hero* hero);
};

}  // namespace game
