#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {

// An instance of a class: its class and one value per member, in the class's member order.
// The values live in the same allocation as the object.
class Object : public SharedNode {
 public:
  // valueType marks an instance of a value type (an enum, a struct): the stream carries it
  // inside its owner instead of as an object of its own.
  static Value Make(std::shared_ptr<const ClassInfo> info, std::vector<Value> values,
                    bool valueType = false);
  // The same without a vector to fill first, for classes built once (MakeClass): the values
  // in member order, or every member null, to be filled in place through values().
  static Value Make(std::shared_ptr<const ClassInfo> info, std::initializer_list<Value> values,
                    bool valueType = false);
  static Value Make(std::shared_ptr<const ClassInfo> info, bool valueType = false);
  // With `count` null values, to be filled in place, in `arena`, which must keep `info`
  // alive for as long as its objects live (NodeArena::Keep).
  static Value Make(const ClassInfo& info, size_t count, bool valueType, NodeArena& arena);

  const ClassInfo& info() const { return *info_; }
  const std::string& className() const { return info_->name; }
  const std::string& library() const { return info_->library; }
  bool isValueType() const { return valueType_; }

  std::span<const Value> values() const { return {Values(), count_}; }
  std::span<Value> values() { return {Values(), count_}; }

  // The value of the first member with this name, or nullptr when the class has none.
  const Value* Find(std::string_view member) const;

 private:
  friend class Value;

  Object(const ClassInfo& info, std::shared_ptr<const ClassInfo> keep, size_t count,
         bool valueType);
  ~Object() = default;
  // The values moved or copied from the first `count` of the source given, else null.
  static Object* Allocate(const ClassInfo& info, std::shared_ptr<const ClassInfo> keep,
                          size_t count, bool valueType, NodeArena* arena,
                          const Value* copyFrom = nullptr, Value* moveFrom = nullptr);
  static void Destroy(Object* object);

  Value* Values() { return reinterpret_cast<Value*>(this + 1); }
  const Value* Values() const { return reinterpret_cast<const Value*>(this + 1); }

  const ClassInfo* info_;
  // What keeps the class alive for an object of the heap; an arena keeps its own classes.
  std::shared_ptr<const ClassInfo> keep_;
  size_t count_;
  bool valueType_;
};

}  // namespace engine::nrbf
