/*
 * Builds and tears down arrays whose header and elements share one block of memory. Both Make
 * overloads go through Allocate, which constructs the header, then the elements, and they wrap the
 * result with Value::Adopt. Destroy undoes those steps in reverse and returns the block to its
 * source.
 */
#include "engine/storage/nrbf/Array.h"

#include <new>
#include <utility>

#include "engine/storage/nrbf/NodeArena.h"

namespace engine::nrbf {

static_assert(sizeof(Array) % alignof(Value) == 0, "an array's elements follow it in memory");

Array::Array(MemberType elementType, size_t count)
    : elementType_(std::move(elementType)), count_(count) {}

Array* Array::Allocate(MemberType elementType, size_t count, NodeArena* arena) {
  const size_t bytes = sizeof(Array) + count * sizeof(Value);
  // Resolved once and stored in the array, so Destroy gives the block back to the same source even
  // after the current Scope has ended.
  arena = NodeArena::For(arena);
  void* memory = NodeArena::Take(arena, bytes);
  Array* array = new (memory) Array(std::move(elementType), count);
  array->arena_ = arena;
  Value* elements = array->Elements();
  for (size_t i = 0; i < count; ++i) new (elements + i) Value();
  return array;
}

void Array::Destroy(Array* array) {
  Value* elements = array->Elements();
  for (size_t i = array->count_; i > 0; --i) elements[i - 1].~Value();
  // Read before the destructor runs, because the field lives inside the array.
  NodeArena* arena = array->arena_;
  array->~Array();
  NodeArena::Give(arena, array);
}

Value Array::Make(MemberType elementType, std::vector<Value> elements) {
  Array* array = Allocate(std::move(elementType), elements.size(), nullptr);
  Value result = Value::Adopt(Value::Kind::Array, array);
  for (size_t i = 0; i < elements.size(); ++i) array->Elements()[i] = std::move(elements[i]);
  return result;
}

Value Array::Make(MemberType elementType, size_t count, NodeArena* arena) {
  return Value::Adopt(Value::Kind::Array, Allocate(std::move(elementType), count, arena));
}

}  // namespace engine::nrbf
