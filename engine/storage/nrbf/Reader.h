#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/storage/StorageResult.h"
#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {

// Reads one stream and answers its root value: objects with their class and members, arrays
// with their elements (null runs expanded), references resolved in either direction. Any
// input is safe: every length, count, id, record type and nesting depth is checked, and a
// truncated stream, a reference to a missing id, a cycle, a value that does not fit its
// declared type or a record we do not know answers an error with a short reason.
//
// The objects of one read share one block of memory, which is given back when the last of
// them goes: keep the values you need from a read, not the whole tree, only if they are few.
class Reader {
 public:
  // Most member and element slots one stream may hold. Chosen: a saved run of four heroes
  // holds a few thousand; the cap bounds the memory a hostile stream can claim.
  static constexpr size_t kMaxSlots = size_t{1} << 20;
  // Most slots the tree may hold when every shared object is counted at each place it is
  // referenced from, so walking the tree stays bounded too. Chosen, as above.
  static constexpr uint64_t kMaxExpandedSlots = uint64_t{1} << 24;

  static StorageResult<Value> Read(std::span<const uint8_t> bytes);
};

}  // namespace engine::nrbf
