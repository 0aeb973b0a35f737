#pragma once

#include <cstdint>

namespace game {

// Where a feeler is in its tongue attack.
enum class FeelerState : int32_t {
  Wandering = 1,
  ExtendingTongue = 2,
  TongueIsLatched = 3,
  RetractingTongue = 4,
};

}  // namespace game
