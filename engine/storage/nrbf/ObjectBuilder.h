#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/Format.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {

// Builds one object, member by member in declaration order: the "to value" half of a record's
// schema. Each member's declared type is taken from its value (Int32 from an int32_t, the
// class of a nested record, the list class of a list) unless given.
//
//   nrbf::Value ToValue(const MonsterStats& stats) {
//     return nrbf::ObjectBuilder("MonsterStats").Add("health", stats.health)
//                                               .Add("damage", stats.damage).Build();
//   }
//
// Each build describes its class afresh. A record written hundreds of times per save (an
// item's attributes) may instead build its ClassInfo once (MakeClass) and make its objects
// with Object::Make(info, {values in member order}); the writer checks the values either way.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(std::string className, std::string library = std::string(kGameLibrary));

  template <PrimitiveValue T>
  ObjectBuilder& Add(std::string name, const T& value) {
    return Add(std::move(name), MemberType::Primitive(PrimitiveOf<T>::type), Value::Of(value));
  }
  // Strings: an empty optional is a null string.
  ObjectBuilder& Add(std::string name, const std::string& value);
  ObjectBuilder& Add(std::string name, const char* value);
  ObjectBuilder& Add(std::string name, const std::optional<std::string>& value);
  ObjectBuilder& Add(std::string name, char) = delete;
  // Lists of primitives and strings.
  template <PrimitiveValue T>
  ObjectBuilder& Add(std::string name, const std::vector<T>& items) {
    return Add(std::move(name), MakeList(items));
  }
  ObjectBuilder& Add(std::string name, const std::vector<std::string>& items);
  // Anything else built already: a nested record, a list, an enum, an array.
  ObjectBuilder& Add(std::string name, Value value);
  // With the declared type spelled out: a null record, or a member declared Object.
  ObjectBuilder& Add(std::string name, MemberType type, Value value);

  // Marks the object as an instance of a value type (a struct), written inside its owner.
  ObjectBuilder& ValueType();

  Value Build();

 private:
  std::shared_ptr<ClassInfo> info_;
  std::vector<Value> values_;
  bool valueType_ = false;
};

}  // namespace engine::nrbf
