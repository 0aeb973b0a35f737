#pragma once

#include <cstdint>

namespace game {

// Where a platform keeps the game's records: in files on the disk, or in the platform's own
// data class, which this build never uses.
enum class DataLocation : uint8_t {
  Disk = 0,
  DataClass = 1,
};

}  // namespace game
