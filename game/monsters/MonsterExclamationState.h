/*
 * Names two phases as 32-bit integers counted from 1, so a zeroed value matches neither.
 */
#pragma once

#include <cstdint>

namespace game {

enum class MonsterExclamationState : int32_t {
  Zooming = 1,
  Fading = 2,
};

}  // namespace game
