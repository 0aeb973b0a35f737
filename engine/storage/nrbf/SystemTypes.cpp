/*
 * Builds values shaped like the runtime's generic lists, enums and empty dictionaries, and takes
 * lists and enums apart again. TypeName and AssemblyQualifiedName spell the names from which the
 * generic class names are joined, and the class descriptions and member types rest on those names.
 * A list is made either from a finished vector with MakeList, or in place: ListArray first, then
 * the caller fills the item slots, then ListAround wraps the array. Values are handed to
 * Object::Make in the order the class declares its members, so the two must change together.
 */
#include "engine/storage/nrbf/SystemTypes.h"

#include <algorithm>
#include <utility>

#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/Object.h"

namespace engine::nrbf {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";
constexpr std::string_view kComparerPrefix =
    "System.Collections.Generic.GenericEqualityComparer`1[[";
// The first capacity a list takes on its first add; each growth doubles it.
constexpr int32_t kListFirstCapacity = 4;

std::shared_ptr<ClassInfo> SystemClass(std::string name, std::vector<MemberInfo> members) {
  auto info = std::make_shared<ClassInfo>();
  info->name = std::move(name);
  info->members = std::move(members);
  return info;
}

// What an empty slot of an array holds: zero for primitives, null for everything else.
Value ZeroOf(const MemberType& element) {
  if (element.binaryType() != BinaryType::Primitive) return Value();
  switch (element.primitiveType()) {
    case PrimitiveType::Boolean:
      return Value::Of(false);
    case PrimitiveType::Byte:
      return Value::Of(uint8_t{0});
    case PrimitiveType::SByte:
      return Value::Of(int8_t{0});
    case PrimitiveType::Int16:
      return Value::Of(int16_t{0});
    case PrimitiveType::UInt16:
      return Value::Of(uint16_t{0});
    case PrimitiveType::Int32:
      return Value::Of(int32_t{0});
    case PrimitiveType::UInt32:
      return Value::Of(uint32_t{0});
    case PrimitiveType::Int64:
      return Value::Of(int64_t{0});
    case PrimitiveType::UInt64:
      return Value::Of(uint64_t{0});
    case PrimitiveType::Single:
      return Value::Of(0.0f);
    case PrimitiveType::Double:
      return Value::Of(0.0);
    case PrimitiveType::Char:
      return Value::Of(char32_t{0});
    case PrimitiveType::Decimal:
      // A Decimal is kept as text and compared as text, so this zero equals another "0" but not
      // "0.0".
      return Value::Of(Decimal{"0"});
    case PrimitiveType::TimeSpan:
      return Value::Of(TimeSpan{});
    case PrimitiveType::DateTime:
      return Value::Of(DateTime{});
    // A primitive type without a case above fills its slots with null.
    default:
      return Value();
  }
}

}  // namespace

std::string TypeName(const MemberType& type) {
  switch (type.binaryType()) {
    case BinaryType::Primitive:
      return "System." + std::string(PrimitiveTypeName(type.primitiveType()));
    case BinaryType::String:
      return "System.String";
    case BinaryType::Object:
      return "System.Object";
    case BinaryType::SystemClass:
    case BinaryType::Class:
      // The stored name is used unchanged; for an array type made by ArrayOf it already ends in
      // "[]".
      return type.className();
    case BinaryType::ObjectArray:
      return "System.Object[]";
    case BinaryType::StringArray:
      return "System.String[]";
    case BinaryType::PrimitiveArray:
      return "System." + std::string(PrimitiveTypeName(type.primitiveType())) + "[]";
  }
  return "System.Object";
}

// Only a Class brings its own library. Primitives, strings, system classes and the built-in array
// types are all placed in kSystemLibrary.
std::string AssemblyQualifiedName(const MemberType& type) {
  const bool own = type.binaryType() == BinaryType::Class;
  return TypeName(type) + ", " + (own ? type.library() : std::string(kSystemLibrary));
}

MemberType ArrayOf(const MemberType& element) {
  switch (element.binaryType()) {
    case BinaryType::Primitive:
      return MemberType::PrimitiveArray(element.primitiveType());
    case BinaryType::String:
      return MemberType::StringArray();
    case BinaryType::Object:
      return MemberType::ObjectArray();
    case BinaryType::Class:
      // An array of a Class stays a Class, so the library goes with it and AssemblyQualifiedName
      // still names the right one.
      return MemberType::Class(element.className() + "[]", element.library());
    default:
      // System classes and arrays end here. An element of type Int32[] has the type name
      // "System.Int32[]", so its array becomes the system class "System.Int32[][]".
      return MemberType::SystemClass(TypeName(element) + "[]");
  }
}

MemberType TypeOf(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Primitive:
      return MemberType::Primitive(value.primitiveType());
    case Value::Kind::Object: {
      const Object& object = *value.AsObject();
      return object.info().IsSystem() ? MemberType::SystemClass(object.className())
                                      : MemberType::Class(object.className(), object.library());
    }
    case Value::Kind::Array:
      return ArrayOf(value.AsArray()->elementType());
    default:
      // Strings and nulls both end here, since a null carries no type of its own.
      return MemberType::String();
  }
}

std::string ListClassName(const MemberType& element) {
  // The prefix leaves two brackets open, the outer for the argument list and the inner for its one
  // argument, and the "]]" closes both.
  return std::string(kListPrefix) + AssemblyQualifiedName(element) + "]]";
}

MemberType ListType(const MemberType& element) {
  return MemberType::SystemClass(ListClassName(element));
}

// Starts at 4 and doubles until the items fit: 4 items give 4, 5 give 8 and 9 give 16. Counts up
// to 2^30 give a capacity that fits int32_t.
int32_t ListCapacityFor(size_t count) {
  if (count == 0) return 0;
  size_t capacity = kListFirstCapacity;
  while (capacity < count) capacity *= 2;
  return static_cast<int32_t>(capacity);
}

// The member order here, _items, _size, _version, is the order in which MakeList and ListAround
// pass their values. type reads info->name, so info must stay declared before type in the struct.
ListClass::ListClass(const MemberType& element)
    : element(element),
      info(SystemClass(ListClassName(element),
                       {{"_items", ArrayOf(element)},
                        {"_size", MemberType::Primitive(PrimitiveType::Int32)},
                        {"_version", MemberType::Primitive(PrimitiveType::Int32)}})),
      type(MemberType::SystemClass(info->name)) {}

Value MakeList(const ListClass& list, std::vector<Value> items, std::optional<int32_t> capacity,
               std::optional<int32_t> version) {
  // Taken before the resize below, after which items.size() is the capacity and no longer the
  // number of items.
  const int32_t size = static_cast<int32_t>(items.size());
  // A requested capacity below the item count is raised to it, so no item is cut off. Five items
  // without a capacity get 8 slots, three of them spare, with _size and _version 5; with a
  // capacity of 2 they get 5 slots.
  const int32_t slots = std::max(size, capacity.value_or(ListCapacityFor(items.size())));
  items.resize(static_cast<size_t>(slots), ZeroOf(list.element));
  return Object::Make(list.info, {Array::Make(list.element, std::move(items)), Value::Of(size),
                                  Value::Of(version.value_or(size))});
}

Value MakeList(const MemberType& element, std::vector<Value> items, std::optional<int32_t> capacity,
               std::optional<int32_t> version) {
  // Each call makes a new ClassInfo. Lists from separate calls can still compare equal, because
  // operator== compares class contents when the pointers differ.
  return MakeList(ListClass(element), std::move(items), capacity, version);
}

// The caller must fill slots 0 to count - 1 and pass the same count to ListAround. For 5
// primitives the array has 8 slots, and only slots 5 to 7 are zeroed here.
Value ListArray(const ListClass& list, size_t count) {
  const size_t capacity = static_cast<size_t>(ListCapacityFor(count));
  Value array = Array::Make(list.element, capacity);
  // Null is already what the spare slots of a list of anything but primitives hold.
  if (list.element.binaryType() == BinaryType::Primitive && capacity > count) {
    const std::span<Value> slots = array.MutableArray()->elements();
    std::fill(slots.begin() + static_cast<std::ptrdiff_t>(count), slots.end(),
              ZeroOf(list.element));
  }
  return array;
}

// Checks nothing about the array; count becomes both _size and _version, as if each item had been
// added once.
Value ListAround(const ListClass& list, Value array, size_t count) {
  const int32_t size = static_cast<int32_t>(count);
  return Object::Make(list.info, {std::move(array), Value::Of(size), Value::Of(size)});
}

Value MakeList(const std::vector<std::string>& items) {
  // Built on the first call and shared by every later one, so string lists made here point to one
  // ClassInfo.
  static const ListClass list(MemberType::String());
  return MakeList(list, items, [](const std::string& item) { return Value::Of(item); });
}

// Goes by the members and not by the class name, so an object of another class with a fitting
// _items and _size is accepted. The span points into the list's own array and is valid only while
// that array lives and keeps its elements in place.
StorageResult<std::span<const Value>> ListItems(const Value& list) {
  using Result = StorageResult<std::span<const Value>>;
  const Object* object = list.AsObject();
  if (!object) return Result::Failure("expected a list, found " + list.Describe());
  const Value* items = object->Find("_items");
  const Value* size = object->Find("_size");
  // As does not convert, so a _size of any type but Int32 is refused as well.
  if (!items || !size || !size->As<int32_t>()) {
    return Result::Failure("expected a list, found an object of " + object->className());
  }
  const int32_t count = *size->As<int32_t>();
  // A null _items is an empty list only when _size is 0; with another size it falls through and
  // fails as "list items are null".
  if (items->IsNull() && count == 0) return std::span<const Value>();
  const Array* array = items->AsArray();
  if (!array) return Result::Failure("list items are " + items->Describe());
  // With 8 slots, a _size of 5 answers the first five, while 9 or -1 is a failure.
  if (count < 0 || static_cast<size_t>(count) > array->elements().size()) {
    return Result::Failure("list size " + std::to_string(count) + " outside its items");
  }
  return std::span<const Value>(array->elements().data(), static_cast<size_t>(count));
}

std::shared_ptr<const ClassInfo> EnumClass(std::string name, std::string library,
                                           PrimitiveType underlying) {
  auto info = std::make_shared<ClassInfo>();
  info->name = std::move(name);
  info->library = std::move(library);
  info->members = {{"value__", MemberType::Primitive(underlying)}};
  return info;
}

// The first member's type picks the width, so enumClass must have at least one member. The value
// is narrowed without a range check: 300 in a Byte enum is stored as 44.
Value MakeEnum(const std::shared_ptr<const ClassInfo>& enumClass, int64_t value) {
  Value number;
  switch (enumClass->members.front().type.primitiveType()) {
    case PrimitiveType::Byte:
      number = Value::Of(static_cast<uint8_t>(value));
      break;
    case PrimitiveType::SByte:
      number = Value::Of(static_cast<int8_t>(value));
      break;
    case PrimitiveType::Int16:
      number = Value::Of(static_cast<int16_t>(value));
      break;
    case PrimitiveType::UInt16:
      number = Value::Of(static_cast<uint16_t>(value));
      break;
    case PrimitiveType::UInt32:
      number = Value::Of(static_cast<uint32_t>(value));
      break;
    case PrimitiveType::Int64:
      number = Value::Of(value);
      break;
    case PrimitiveType::UInt64:
      number = Value::Of(static_cast<uint64_t>(value));
      break;
    // Int32, and any type not listed, is stored as an Int32.
    default:
      number = Value::Of(static_cast<int32_t>(value));
      break;
  }
  return Object::Make(enumClass, {number}, true);
}

Value MakeEnum(std::string name, int32_t value, std::string library) {
  // Makes a new class on each call, with the default underlying type of Int32.
  return MakeEnum(EnumClass(std::move(name), std::move(library)), value);
}

std::optional<int64_t> EnumValue(const Value& value) {
  const Object* object = value.AsObject();
  // More than one member means this is not an enum, even if one of them is called value__.
  if (!object || object->values().size() != 1) return std::nullopt;
  const Value* number = object->Find("value__");
  if (!number || number->kind() != Value::Kind::Primitive) return std::nullopt;
  switch (number->primitiveType()) {
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
      // Value::Of widens signed integers with their sign and unsigned ones with zeros, so the
      // 64-bit word converts directly: an Int16 of -2 comes back as -2.
      return static_cast<int64_t>(number->bits());
    case PrimitiveType::UInt64:
      // A number above INT64_MAX has no int64_t form, so it answers nullopt and not a negative
      // number.
      if (number->bits() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<int64_t>(number->bits());
    default:
      return std::nullopt;
  }
}

Value MakeEmptyDictionary(const MemberType& key, const MemberType& value) {
  const std::string keyName = AssemblyQualifiedName(key);
  // The same name serves as the comparer object's class and as the declared type of the Comparer
  // member, so the two agree.
  const std::string comparerName = std::string(kComparerPrefix) + keyName + "]]";
  Value comparer = Object::Make(SystemClass(comparerName, {}), std::vector<Value>{});
  auto info = SystemClass(
      std::string(kDictionaryPrefix) + keyName + "],[" + AssemblyQualifiedName(value) + "]]",
      {{"Version", MemberType::Primitive(PrimitiveType::Int32)},
       {"Comparer", MemberType::SystemClass(comparerName)},
       {"HashSize", MemberType::Primitive(PrimitiveType::Int32)}});
  // In the order of the members above: Version, Comparer, HashSize. No member for pairs is
  // declared.
  std::vector<Value> values{Value::Of(int32_t{0}), std::move(comparer), Value::Of(int32_t{0})};
  return Object::Make(std::move(info), std::move(values));
}

}  // namespace engine::nrbf
