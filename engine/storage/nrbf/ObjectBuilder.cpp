/*
 * Collects a class description and a list of values side by side and turns the pair into one
 * object at the end. The overloads here settle a member's declared type where it is not given, and
 * end in the three-argument Add, which does the storing.
 */
#include "engine/storage/nrbf/ObjectBuilder.h"

#include "engine/storage/nrbf/Object.h"

namespace engine::nrbf {

ObjectBuilder::ObjectBuilder(std::string className, std::string library)
    : info_(std::make_shared<ClassInfo>()) {
  info_->name = std::move(className);
  info_->library = std::move(library);
  // Chosen: most records have a handful of members; this saves the first regrowths.
  info_->members.reserve(8);
  values_.reserve(8);
}

ObjectBuilder& ObjectBuilder::Add(std::string name, const std::string& value) {
  return Add(std::move(name), MemberType::String(), Value::Of(value));
}

ObjectBuilder& ObjectBuilder::Add(std::string name, const char* value) {
  return Add(std::move(name), MemberType::String(), Value::Of(value));
}

ObjectBuilder& ObjectBuilder::Add(std::string name, const std::optional<std::string>& value) {
  return Add(std::move(name), MemberType::String(), Value::Of(value));
}

ObjectBuilder& ObjectBuilder::Add(std::string name, const std::vector<std::string>& items) {
  return Add(std::move(name), MakeList(items));
}

ObjectBuilder& ObjectBuilder::Add(std::string name, Value value) {
  // Read before the next call, whose arguments may be evaluated in either order: the value could
  // otherwise be moved from already.
  MemberType type = TypeOf(value);
  return Add(std::move(name), std::move(type), std::move(value));
}

ObjectBuilder& ObjectBuilder::Add(std::string name, MemberType type, Value value) {
  // Both lists grow together, so that a member and its value share an index.
  info_->members.push_back({std::move(name), std::move(type)});
  values_.push_back(std::move(value));
  return *this;
}

ObjectBuilder& ObjectBuilder::ValueType() {
  valueType_ = true;
  return *this;
}

Value ObjectBuilder::Build() {
  // Moves the class and the values out, so a builder is good for one Build.
  return Object::Make(std::move(info_), std::move(values_), valueType_);
}

}  // namespace engine::nrbf
