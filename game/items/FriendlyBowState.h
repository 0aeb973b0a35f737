/*
 * Numbers four bow states from 0 to 3 as 32-bit integers.
 */
#pragma once

#include <cstdint>

namespace game {

enum class FriendlyBowState : int32_t {
  Null = 0,
  IdleWithArrow = 1,
  PullingBack = 2,
  ReleasedAndEmpty = 3,
};

}  // namespace game
