#pragma once

#include <cstdint>

namespace game {

// Which of the hero's hands holds a weapon.
enum class ArmToUse : int32_t {
  Left = 1,
  Right = 2,
};

}  // namespace game
