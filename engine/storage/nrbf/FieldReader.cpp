/*
 * Looks members up by name in an object, copies text out of them and keeps the first failure as a
 * message with a path. Reads go through Find, which returns nothing once the reader has failed, so
 * later calls in a chain leave their fields alone. A nested reader points to its parent, and Where
 * follows those links to spell out a path when an error needs one. Absorb then carries the nested
 * failure up to the parent.
 */
#include "engine/storage/nrbf/FieldReader.h"

#include <algorithm>
#include <utility>

namespace engine::nrbf {

FieldReader::FieldReader(const Value& value, std::string path)
    : self_(&value), object_(value.AsObject()), path_(std::move(path)) {
  if (!object_)
    error_ = (path_.empty() ? "value" : path_) + ": expected an object, found " + value.Describe();
}

FieldReader::FieldReader(const Value& value, const FieldReader& parent, std::string_view member)
    : self_(&value), object_(value.AsObject()), parent_(&parent), member_(member) {
  if (!object_) {
    const std::string where = Where();
    error_ = (where.empty() ? "value" : where) + ": expected an object, found " + value.Describe();
  }
}

// Unlike the record constructor, this does not fail on a value that is no object: a list element
// may be a plain string or number, which is read through self_.
FieldReader::FieldReader(ElementTag, const Value& element, const FieldReader& parent,
                         std::string_view member, size_t index)
    : self_(&element),
      object_(element.AsObject()),
      parent_(&parent),
      member_(member),
      index_(index) {}

FieldReader& FieldReader::ExpectClass(std::string_view className) {
  if (object_ && object_->className() != className) {
    const std::string where = Where();
    Fail((where.empty() ? "value" : where) + ": expected class " + std::string(className) +
         ", found " + object_->className());
  }
  return *this;
}

const Value* FieldReader::Find(std::string_view name) const {
  if (!object_ || !ok()) return nullptr;
  const std::vector<MemberInfo>& members = object_->info().members;
  const std::span<const Value> values = object_->values();
  // An object's value count is set apart from its class's member count, so the smaller one bounds
  // both lookups.
  const size_t count = std::min(members.size(), values.size());
  // If "health" was found at index 0, next_ is 1, and a "damage" stored at index 1 is found with
  // one comparison.
  if (next_ < count && members[next_].name == name) return &values[next_++];
  for (size_t i = 0; i < count; ++i) {
    if (members[i].name == name) {
      next_ = i + 1;
      return &values[i];
    }
  }
  // "SavedWeapon+rarity": a base class's member named after its class.
  for (size_t i = 0; i < count; ++i) {
    const std::string& member = members[i].name;
    // The longer size guarantees a character before the suffix. For "SavedWeapon+rarity" and
    // "rarity" its index is 18 - 6 - 1 = 11, the '+'. This runs after the exact scan, so an exact
    // name wins.
    if (member.size() > name.size() && member.ends_with(name) &&
        member[member.size() - name.size() - 1] == '+') {
      return &values[i];
    }
  }
  return nullptr;
}

void FieldReader::Take(std::string_view member, const Value& value, std::string& out) {
  if (const std::string* text = value.AsString()) {
    out = *text;
  } else if (value.IsNull()) {
    out.clear();
  } else {
    Mismatch(member, "String", value);
  }
}

void FieldReader::Take(std::string_view member, const Value& value,
                       std::optional<std::string>& out) {
  if (const std::string* text = value.AsString()) {
    out = *text;
  } else if (value.IsNull()) {
    out.reset();
  } else {
    Mismatch(member, "String", value);
  }
}

FieldReader& FieldReader::Fail(std::string reason) {
  if (error_.empty()) error_ = std::move(reason);
  return *this;
}

std::string FieldReader::Where() const {
  if (!parent_) return path_;
  std::string where = parent_->Path(member_);
  if (index_ != kNoIndex) where += "[" + std::to_string(index_) + "]";
  return where;
}

std::string FieldReader::Path(std::string_view member) const {
  std::string where = Where();
  // List elements are read with an empty member name; the path is then the element's own, with no
  // trailing point.
  if (member.empty()) return where;
  if (where.empty()) return std::string(member);
  return where + "." + std::string(member);
}

void FieldReader::Mismatch(std::string_view member, std::string_view expected, const Value& found) {
  const std::string where = Path(member);
  Fail((where.empty() ? "value" : where) + ": expected " + std::string(expected) + ", found " +
       found.Describe());
}

FieldReader& FieldReader::Absorb(const FieldReader& nested) {
  if (!nested.ok()) Fail(nested.error());
  return *this;
}

}  // namespace engine::nrbf
