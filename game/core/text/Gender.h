#pragma once

#include <cstdint>

namespace game {

// Picks gendered texts: monster lines in the combat log, German weapon names.
enum class Gender : uint8_t {
  Null = 0,
  Male = 1,
  Female = 2,
};

}  // namespace game
