#pragma once

#include <cstdint>

namespace game {

// The kind of a normal monster; stored in the monster templates and switched on by the common
// monster code wherever a kind behaves differently.
enum class MonsterType : int32_t {
  Bat = 1,
  Slime = 2,
  Dwarf = 3,
  Archer = 4,
  RedBandit = 5,
  Conductor = 6,
  FireMage = 7,
  Ogre = 8,
  Zaerie = 9,
  Leaper = 10,
  FlailKnight = 11,
  Feeler = 12,
  Bloat = 13,
  Shade = 14,
};

}  // namespace game
