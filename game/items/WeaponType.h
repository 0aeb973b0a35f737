/*
 * Distinguishes weapon kinds by explicit numbers; Null, zero, is what Weapon2 starts with.
 */
#pragma once

namespace game {

enum class WeaponType {
  Null = 0,
  Axe = 1,
  BaseballGrenade = 2,
  EmeraldDagger = 3,
  Flamethrower = 4,
  IceWand = 5,
  Katana = 6,
  MrBiggunsWeapon = 7,
  RocketLauncher = 8,
  SpikedClub = 9,
  FlagBanner = 10,
  Bow = 11,
};

}  // namespace game
