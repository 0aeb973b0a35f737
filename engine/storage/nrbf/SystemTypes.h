#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/StorageResult.h"
#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/Format.h"
#include "engine/storage/nrbf/MemberType.h"
#include "engine/storage/nrbf/Value.h"

// The runtime's own types as its serializer writes them, for the records that hold them:
// generic lists, enums and dictionaries. Peers that read our files expect exactly these
// shapes.
namespace engine::nrbf {

// The runtime's full name of a type ("System.Int32", "SavedHero", "System.String[]") and its
// assembly-qualified name, as generic class names spell their arguments.
std::string TypeName(const MemberType& type);
std::string AssemblyQualifiedName(const MemberType& type);
// The member type of an array whose elements are of `element` ("Int32" -> Int32[],
// class SavedHero -> class SavedHero[]).
MemberType ArrayOf(const MemberType& element);
// The member type a value declares itself as: a primitive's type, String, the class of an
// object, ArrayOf the elements of an array; a null counts as a String.
MemberType TypeOf(const Value& value);

// --- System.Collections.Generic.List`1

std::string ListClassName(const MemberType& element);
MemberType ListType(const MemberType& element);
// The capacity a list reaches when its items are added one by one: 0, then 4, doubling.
int32_t ListCapacityFor(size_t count);

// The list class of one element type. Build it once and share it where lists of that type
// are made often; MakeList with an element type builds one each time.
struct ListClass {
  explicit ListClass(const MemberType& element);

  MemberType element;
  std::shared_ptr<const ClassInfo> info;
  // The member type of a member holding such a list.
  MemberType type;
};

// A list as the runtime writes it: members _items (an array as long as the capacity, the
// slots past the items null or zero), _size and _version. By default the list looks built
// by one Add per item: the capacity grown by doubling, the version counting the adds.
Value MakeList(const ListClass& list, std::vector<Value> items,
               std::optional<int32_t> capacity = std::nullopt,
               std::optional<int32_t> version = std::nullopt);
Value MakeList(const MemberType& element, std::vector<Value> items,
               std::optional<int32_t> capacity = std::nullopt,
               std::optional<int32_t> version = std::nullopt);
// A list built in place: its _items array (`count` slots for the items, then the capacity's
// spare slots, already null or zero) and the list around it once the items are in.
Value ListArray(const ListClass& list, size_t count);
Value ListAround(const ListClass& list, Value array, size_t count);
template <class T, class ToValue>
Value MakeList(const ListClass& list, const std::vector<T>& items, ToValue&& toValue) {
  Value array = ListArray(list, items.size());
  const std::span<Value> slots = array.MutableArray()->elements();
  for (size_t i = 0; i < items.size(); ++i) slots[i] = toValue(items[i]);
  return ListAround(list, std::move(array), items.size());
}
template <class T, class ToValue>
Value MakeList(const MemberType& element, const std::vector<T>& items, ToValue&& toValue) {
  return MakeList(ListClass(element), items, std::forward<ToValue>(toValue));
}
// Lists of primitives and strings, whose element type is their C++ type's.
template <PrimitiveValue T>
Value MakeList(const std::vector<T>& items) {
  static const ListClass list(MemberType::Primitive(PrimitiveOf<T>::type));
  return MakeList(list, items, [](const T& item) { return Value::Of(item); });
}
Value MakeList(const std::vector<std::string>& items);

// The items of a list (the first _size slots of _items), or why the value is not a list.
StorageResult<std::span<const Value>> ListItems(const Value& list);

// --- enums

// The class of an enum: one member value__ of its underlying integer type. Build it once per
// enum and share it.
std::shared_ptr<const ClassInfo> EnumClass(std::string name,
                                           std::string library = std::string(kGameLibrary),
                                           PrimitiveType underlying = PrimitiveType::Int32);
// An enum value, written inside its owner like every value type.
Value MakeEnum(const std::shared_ptr<const ClassInfo>& enumClass, int64_t value);
Value MakeEnum(std::string name, int32_t value, std::string library = std::string(kGameLibrary));
// The number of an enum value (an object with one integer member value__).
std::optional<int64_t> EnumValue(const Value& value);

// --- System.Collections.Generic.Dictionary`2

// An empty dictionary as the runtime writes one: Version 0, its default equality comparer
// for the key type, HashSize 0 and no pairs.
Value MakeEmptyDictionary(const MemberType& key, const MemberType& value);

}  // namespace engine::nrbf
