#pragma once

#include <cstdint>

namespace game {

// The kinds of shrine stone, one boon each.
enum class ShrineStoneType : int32_t {
  Null = 0,
  DoubleDamage = 1,
  Haste = 2,
  Wealth = 3,
  Regen = 4,
  Cold = 5,
  Fire = 6,
};

}  // namespace game
