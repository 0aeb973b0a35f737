#pragma once

#include <cstdint>

namespace game {

// The grammatical gender of an item's Brazilian-Portuguese name.
enum class PTBRItemGender : uint8_t {
  Male = 0,
  Female = 1,
};

}  // namespace game
