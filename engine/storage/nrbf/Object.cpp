/*
 * Builds objects whose member values sit directly behind them in one block, and finds those values
 * by member name. The Make overloads differ in where the values come from (moved from a vector,
 * copied from a list, or default) and in who keeps the ClassInfo alive; each ends in Allocate.
 * Destroy takes an object apart in reverse order and gives its block back to the arena or heap it
 * came from.
 */
#include "engine/storage/nrbf/Object.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/storage/nrbf/NodeArena.h"

namespace engine::nrbf {

static_assert(sizeof(Object) % alignof(Value) == 0, "an object's values follow it in memory");

Object::Object(const ClassInfo& info, std::shared_ptr<const ClassInfo> keep, size_t count,
               bool valueType)
    : info_(&info), keep_(std::move(keep)), count_(count), valueType_(valueType) {}

Object* Object::Allocate(const ClassInfo& info, std::shared_ptr<const ClassInfo> keep, size_t count,
                         bool valueType, NodeArena* arena, const Value* copyFrom, Value* moveFrom) {
  arena = NodeArena::For(arena);
  void* memory = NodeArena::Take(arena, sizeof(Object) + count * sizeof(Value));
  Object* object = new (memory) Object(info, std::move(keep), count, valueType);
  object->arena_ = arena;
  Value* values = object->Values();
  // An empty vector may pass a null pointer here; count is then 0, so whichever branch runs
  // constructs nothing.
  if (moveFrom) {
    for (size_t i = 0; i < count; ++i) new (values + i) Value(std::move(moveFrom[i]));
  } else if (copyFrom) {
    for (size_t i = 0; i < count; ++i) new (values + i) Value(copyFrom[i]);
  } else {
    for (size_t i = 0; i < count; ++i) new (values + i) Value();
  }
  return object;
}

void Object::Destroy(Object* object) {
  Value* values = object->Values();
  for (size_t i = object->count_; i > 0; --i) values[i - 1].~Value();
  // Saved first, because the object that holds the pointer is gone by the time its block is given
  // back.
  NodeArena* arena = object->arena_;
  object->~Object();
  NodeArena::Give(arena, object);
}

Value Object::Make(std::shared_ptr<const ClassInfo> info, std::vector<Value> values,
                   bool valueType) {
  // Refers to the ClassInfo itself, not to the shared pointer, so it stays valid when info is
  // moved from in the call below, whatever order the arguments are evaluated in.
  const ClassInfo& described = *info;
  return Value::Adopt(Value::Kind::Object, Allocate(described, std::move(info), values.size(),
                                                    valueType, nullptr, nullptr, values.data()));
}

Value Object::Make(std::shared_ptr<const ClassInfo> info, std::initializer_list<Value> values,
                   bool valueType) {
  const ClassInfo& described = *info;
  // The list's values are const: copied, which costs a count each, not a node.
  return Value::Adopt(Value::Kind::Object, Allocate(described, std::move(info), values.size(),
                                                    valueType, nullptr, values.begin()));
}

Value Object::Make(std::shared_ptr<const ClassInfo> info, bool valueType) {
  const ClassInfo& described = *info;
  // One default value for each member, so every index that IndexOf can return has a slot.
  const size_t count = described.members.size();
  return Value::Adopt(Value::Kind::Object,
                      Allocate(described, std::move(info), count, valueType, nullptr));
}

Value Object::Make(const ClassInfo& info, size_t count, bool valueType, NodeArena& arena) {
  // No shared pointer is held here, so the class must be kept alive for as long as the object by
  // other means, such as NodeArena::Keep on the same arena.
  return Value::Adopt(Value::Kind::Object, Allocate(info, nullptr, count, valueType, &arena));
}

const Value* Object::Find(std::string_view member) const {
  const int index = info_->IndexOf(member);
  // An object can be made with fewer values than its class has members; a member without a value
  // is reported as absent.
  if (index < 0 || static_cast<size_t>(index) >= count_) return nullptr;
  return &Values()[static_cast<size_t>(index)];
}

}  // namespace engine::nrbf
