#pragma once

#include <cstdint>

namespace game {

// The kind of touch movement control; stored in the settings file.
enum class MobileMovementTouchType : int32_t {
  Slider = 0,
  Static = 1,
};

}  // namespace game
