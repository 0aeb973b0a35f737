#pragma once

#include <cstdint>

namespace game {

// The colour of the menu's alert banner: done, a warning, refused.
enum class AlertColor : int32_t { Green = 1, Orange = 2, Red = 3 };

}  // namespace game
