/*
 * The kinds of boost a vial can give, numbered from 1.
 */
#pragma once

namespace game {

enum class LevelUpVialType {
  MaxHealth = 1,
  AttackPower = 2,
  Mystery = 3,
};

}  // namespace game
