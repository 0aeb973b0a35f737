#pragma once

#include <span>
#include <vector>

#include "engine/storage/nrbf/MemberType.h"
#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {

// An array of one dimension: its element type and its elements (null slots are null values).
// The elements live in the same allocation as the array.
class Array : public SharedNode {
 public:
  static Value Make(MemberType elementType, std::vector<Value> elements);
  // With `count` null elements, to be filled in place; from `arena` when one is given.
  static Value Make(MemberType elementType, size_t count, NodeArena* arena = nullptr);

  const MemberType& elementType() const { return elementType_; }
  std::span<const Value> elements() const { return {Elements(), count_}; }
  std::span<Value> elements() { return {Elements(), count_}; }

 private:
  friend class Value;

  Array(MemberType elementType, size_t count);
  ~Array() = default;
  static Array* Allocate(MemberType elementType, size_t count, NodeArena* arena);
  static void Destroy(Array* array);

  Value* Elements() { return reinterpret_cast<Value*>(this + 1); }
  const Value* Elements() const { return reinterpret_cast<const Value*>(this + 1); }

  MemberType elementType_;
  size_t count_;
};

}  // namespace engine::nrbf
