#pragma once

#include <cstdint>
#include <string>

namespace game {

// The six boons a shrine's stone can grant.
enum class ShrineStoneType : int32_t {
  Null = 0,
  DoubleDamage = 1,
  Haste = 2,
  Wealth = 3,
  Regen = 4,
  Cold = 5,
  Fire = 6,
};

// The kind's name as the game writes it ("Haste"), or its number when it has none.
std::string ShrineStoneTypeName(ShrineStoneType type);

}  // namespace game
