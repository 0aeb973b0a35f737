#pragma once

#include <cstdint>
#include <vector>

#include "engine/storage/StorageResult.h"
#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {

// Writes one value (an object, an array or a string) as a complete stream, the way the
// runtime's serializer lays it out: the header, each library before its first use, the full
// class record for the first object of a class and a short one after, strings where they are
// met, value types inside their owner, other objects breadth-first after their owner, the
// end record. An object reached twice is written once and referenced after.
//
// A value that does not match its declared member type (an Int32 member holding a String, an
// Int32[] holding a null) answers an error naming the member; nothing is written half.
class Writer {
 public:
  static StorageResult<std::vector<uint8_t>> Write(const Value& root);
};

}  // namespace engine::nrbf
