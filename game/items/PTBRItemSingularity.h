#pragma once

#include <cstdint>

namespace game {

// The grammatical number of an item's Brazilian-Portuguese name.
enum class PTBRItemSingularity : uint8_t {
  Singular = 0,
  Plural = 1,
};

}  // namespace game
