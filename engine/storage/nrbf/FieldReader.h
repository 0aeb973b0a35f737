#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {

// Reads the members of one object into a record, by name: the "from value" half of a record's
// schema. A member the stream lacks leaves the record's field as its constructor set it; a
// member the schema does not ask for is ignored; a member of another type than the field's
// fails the reader with a reason naming the member's path. Calls chain and stop counting once
// failed, so a schema reads top to bottom and checks ok() once:
//
//   void FromValue(nrbf::FieldReader& in, MonsterStats& stats) {
//     in.Read("health", stats.health).Read("damage", stats.damage);
//   }
//
// Members a base class declares may be named "Base+field" by some writers; a plain name finds
// them too.
class FieldReader {
 public:
  // `path` names the object in error messages ("SavedGame", "savedHeroes[2]").
  explicit FieldReader(const Value& value, std::string path = "");

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // The object read from; nullptr when the value was not an object.
  const Object* object() const { return object_; }

  // Fails unless the object's class has this name.
  FieldReader& ExpectClass(std::string_view className);

  // A primitive, a string (a null string reads as empty into a std::string; read into an
  // optional to tell them apart) or an enum.
  template <class T>
  FieldReader& Read(std::string_view name, T& out) {
    if (const Value* value = Find(name)) Take(name, *value, out);
    return *this;
  }
  // A list (List<T>) of primitives, strings or enums; replaces `out` when present.
  template <class T>
  FieldReader& Read(std::string_view name, std::vector<T>& out) {
    return ReadItems(name, out,
                     [](FieldReader& element, T& item) { element.Take({}, *element.self_, item); });
  }

  // A nested record, read by `read(FieldReader&, T&)` into `out`; a null record leaves it.
  template <class T, class ReadFn>
  FieldReader& ReadRecord(std::string_view name, T& out, ReadFn&& read) {
    const Value* value = Find(name);
    if (!value || value->IsNull()) return *this;
    FieldReader nested(*value, *this, name);
    if (nested.ok()) read(nested, out);
    return Absorb(nested);
  }

  // A list (List<T>) of records, each made by T's constructor then read by
  // `read(FieldReader&, T&)`; replaces `out` when present. A null entry fails the reader.
  template <class T, class ReadFn>
  FieldReader& ReadList(std::string_view name, std::vector<T>& out, ReadFn&& read) {
    return ReadItems(name, out, [&read](FieldReader& element, T& item) {
      if (!element.object_) {
        element.Mismatch({}, "a record", *element.self_);
        return;
      }
      read(element, item);
    });
  }

  // The member's value, or nullptr when the object has no such member.
  const Value* Find(std::string_view name) const;
  // Fails the reader (the first failure is the one kept).
  FieldReader& Fail(std::string reason);

 private:
  struct ElementTag {};
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  // A reader over a nested record, `member` of the object `parent` reads.
  FieldReader(const Value& value, const FieldReader& parent, std::string_view member);
  // A reader over one list element, which may also read the element itself.
  FieldReader(ElementTag, const Value& element, const FieldReader& parent, std::string_view member,
              size_t index);

  template <class T, class ReadFn>
  FieldReader& ReadItems(std::string_view name, std::vector<T>& out, ReadFn&& read) {
    const Value* value = Find(name);
    if (!value) return *this;
    StorageResult<std::span<const Value>> items = ListItems(*value);
    if (!items) return Fail(Path(name) + ": " + items.error());
    // Each element's path is spelled out only if it fails.
    std::vector<T> result;
    result.reserve(items->size());
    for (size_t i = 0; i < items->size() && ok(); ++i) {
      FieldReader element(ElementTag{}, (*items)[i], *this, name, i);
      T item{};
      read(element, item);
      Absorb(element);
      result.push_back(std::move(item));
    }
    if (ok()) out = std::move(result);
    return *this;
  }

  // Reads one value into a field: `member` names it in the error when the types differ.
  template <PrimitiveValue T>
  void Take(std::string_view member, const Value& value, T& out) {
    if (auto got = value.As<T>()) {
      out = *got;
    } else {
      Mismatch(member, PrimitiveTypeName(PrimitiveOf<T>::type), value);
    }
  }
  template <class E>
  requires std::is_enum_v<E>
  void Take(std::string_view member, const Value& value, E& out) {
    if (auto number = EnumValue(value)) {
      out = static_cast<E>(*number);
    } else {
      Mismatch(member, "enum", value);
    }
  }
  void Take(std::string_view member, const Value& value, std::string& out);
  void Take(std::string_view member, const Value& value, std::optional<std::string>& out);

  // This reader's path ("SavedGame.savedHeroes[2]"), and one of its members'.
  std::string Where() const;
  std::string Path(std::string_view member) const;
  void Mismatch(std::string_view member, std::string_view expected, const Value& found);
  FieldReader& Absorb(const FieldReader& nested);

  const Value* self_ = nullptr;
  const Object* object_ = nullptr;
  // Where the object sits, for error messages: the outermost reader's own name, or the reader
  // this one is nested in (which outlives it) with the member and list index it reads.
  std::string path_;
  const FieldReader* parent_ = nullptr;
  std::string_view member_;
  size_t index_ = kNoIndex;
  std::string error_;
  // Where the last member was found; schemas read in declaration order, so the next member
  // is usually the one after it.
  mutable size_t next_ = 0;
};

}  // namespace engine::nrbf
