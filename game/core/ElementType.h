#pragma once

#include <cstdint>

namespace game {

// What kind of harm a hit does; each kind has its own resistance.
enum class ElementType : int32_t {
  Physical = 1,
  Fire = 2,
  Lightning = 3,
  SacrificialKittens = 5,
  Acid = 6,
};

}  // namespace game
