/*
 * Checks the helpers that build and read the runtime's own types in the object model: lists,
 * enums, empty dictionaries and the type names that go with them. The Make functions return a
 * Value wrapping an Object, whose class name, member list and values are compared with literal
 * expectations. ListItems and EnumValue go the other way, from such a Value back to plain data,
 * and must turn down a Value of the wrong shape.
 */
#include "engine/storage/nrbf/SystemTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/Object.h"

namespace engine::nrbf {
namespace {

// Held as std::string so that the expected type names can be joined with +.
const std::string kMscorlib(kSystemLibrary);
const std::string kOurs(kGameLibrary);

TEST(SystemTypesTest, ListCapacityGrowsTheWayRepeatedAddsGrowIt) {
  // Capacity is 0 for an empty list, 4 from the first element on, and doubles whenever it is full:
  // 200 elements pass through 4, 8, 16, 32, 64 and 128 to reach 256. The pairs sit around the
  // steps, so 4 stays at 4 while 5 goes to 8.
  const std::pair<size_t, int32_t> cases[] = {{0, 0}, {1, 4},  {4, 4},   {5, 8},
                                              {8, 8}, {9, 16}, {17, 32}, {200, 256}};
  for (const auto& [count, capacity] : cases) EXPECT_EQ(ListCapacityFor(count), capacity) << count;
}

TEST(SystemTypesTest, ListHasTheRuntimesMembersAndNames) {
  // Five elements take eight slots, so slots 5 to 7 are padding that reads as 0, while _size keeps
  // the true count. _version is also 5, one for each add.
  const Value list = MakeList(std::vector<int32_t>{1, 2, 3, 4, 5});
  const Object& object = *list.AsObject();
  EXPECT_EQ(object.className(),
            "System.Collections.Generic.List`1[[System.Int32, " + kMscorlib + "]]");
  EXPECT_TRUE(object.info().IsSystem());
  ASSERT_EQ(object.info().members.size(), 3u);
  EXPECT_EQ(object.info().members[0].name, "_items");
  EXPECT_EQ(object.info().members[0].type, MemberType::PrimitiveArray(PrimitiveType::Int32));
  EXPECT_EQ(object.info().members[1].name, "_size");
  EXPECT_EQ(object.info().members[2].name, "_version");

  const Array& items = *object.Find("_items")->AsArray();
  ASSERT_EQ(items.elements().size(), 8u);
  EXPECT_EQ(items.elements()[4].As<int32_t>(), 5);
  EXPECT_EQ(items.elements()[7].As<int32_t>(), 0);
  EXPECT_EQ(object.Find("_size")->As<int32_t>(), 5);
  EXPECT_EQ(object.Find("_version")->As<int32_t>(), 5);
}

TEST(SystemTypesTest, ListOfRecordsNamesTheRecordsLibrary) {
  const MemberType element = MemberType::Class("SavedHero", kOurs);
  // This overload takes slots, size and version as given: two slots stay two instead of being
  // padded to four, and the version is 7 whatever the size.
  const Value list = MakeList(element, {Value(), Value()}, 2, 7);
  const Object& object = *list.AsObject();
  EXPECT_EQ(object.className(), "System.Collections.Generic.List`1[[SavedHero, " + kOurs + "]]");
  EXPECT_EQ(object.info().members[0].type, MemberType::Class("SavedHero[]", kOurs));
  EXPECT_EQ(object.Find("_items")->AsArray()->elements().size(), 2u);
  EXPECT_EQ(object.Find("_version")->As<int32_t>(), 7);
  // A member that holds the list has to be declared with exactly the list's class name, so both
  // must come out the same.
  EXPECT_EQ(ListType(element), MemberType::SystemClass(object.className()));
}

TEST(SystemTypesTest, ListItemsAreTheFirstSizeSlots) {
  const Value list = MakeList(std::vector<std::string>{"a", "b"});
  // Slots can outnumber elements, so the count has to come from _size and not from the length of
  // the array.
  const auto items = ListItems(list);
  ASSERT_TRUE(items.ok()) << items.error();
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ(*(*items)[1].AsString(), "b");
}

TEST(SystemTypesTest, ListItemsRefuseWhatIsNoList) {
  // Builds a list by hand so that _items and _size can contradict each other, which MakeList would
  // not produce. It has no _version and is simply named List; ListItems still accepts it below, so
  // it goes by these two members.
  auto list = [](Value items, int32_t size) {
    auto info = std::make_shared<ClassInfo>();
    info->name = "List";
    info->members = {{"_items", MemberType::ObjectArray()},
                     {"_size", MemberType::Primitive(PrimitiveType::Int32)}};
    return Object::Make(info, std::vector<Value>{std::move(items), Value::Of(size)});
  };
  const Value two = Array::Make(MemberType::Object(), {Value(), Value()});
  struct Case {
    const char* name;
    Value value;
    const char* reason;
  };
  const Case cases[] = {
      {"a string", Value::Of("x"), "expected a list, found String"},
      {"a record", MakeEnum("Kind", 1), "expected a list, found an object of Kind"},
      {"size past the items", list(two, 3), "list size 3 outside its items"},
      {"negative size", list(two, -1), "list size -1 outside its items"},
      {"items not an array", list(Value::Of(1), 0), "list items are Int32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = ListItems(c.value);
    ASSERT_FALSE(items.ok());
    EXPECT_NE(items.error().find(c.reason), std::string::npos) << items.error();
  }
  // Null items are fine as long as the size is 0.
  EXPECT_TRUE(ListItems(list(Value(), 0)).ok());
}

TEST(SystemTypesTest, EnumIsAValueTypeWithOneValueMember) {
  const Value value = MakeEnum("ChallengeType", 202);
  const Object& object = *value.AsObject();
  EXPECT_EQ(object.className(), "ChallengeType");
  EXPECT_EQ(object.library(), kOurs);
  EXPECT_TRUE(object.isValueType());
  ASSERT_EQ(object.info().members.size(), 1u);
  EXPECT_EQ(object.info().members[0].name, "value__");
  EXPECT_EQ(object.values()[0].As<int32_t>(), 202);
  EXPECT_EQ(EnumValue(value), 202);

  // With Byte underneath, the member is stored as a uint8_t, and EnumValue still hands back a
  // plain number.
  const Value small = MakeEnum(EnumClass("DataLocation", kOurs, PrimitiveType::Byte), 1);
  EXPECT_EQ(small.AsObject()->values()[0].As<uint8_t>(), 1);
  EXPECT_EQ(EnumValue(small), 1);
  EXPECT_EQ(EnumValue(MakeEnum("Negative", -5)), -5);
  // A bare Int32 is no enum object, so there is no value to return, not even 5.
  EXPECT_FALSE(EnumValue(Value::Of(5)).has_value());
}

TEST(SystemTypesTest, EmptyDictionaryHasTheRuntimesShape) {
  const Value dictionary =
      MakeEmptyDictionary(MemberType::Primitive(PrimitiveType::Int32), MemberType::String());
  const Object& object = *dictionary.AsObject();
  const std::string intName = "System.Int32, " + kMscorlib;
  EXPECT_EQ(object.className(), "System.Collections.Generic.Dictionary`2[[" + intName +
                                    "],[System.String, " + kMscorlib + "]]");
  // The comparer's name depends on the key type alone; the String value type does not appear in
  // it.
  const std::string comparer =
      "System.Collections.Generic.GenericEqualityComparer`1[[" + intName + "]]";
  ASSERT_EQ(object.info().members.size(), 3u);
  EXPECT_EQ(object.info().members[1].type, MemberType::SystemClass(comparer));
  EXPECT_EQ(object.Find("Version")->As<int32_t>(), 0);
  EXPECT_EQ(object.Find("Comparer")->AsObject()->className(), comparer);
  EXPECT_TRUE(object.Find("Comparer")->AsObject()->values().empty());
  EXPECT_EQ(object.Find("HashSize")->As<int32_t>(), 0);
}

TEST(SystemTypesTest, TypeNamesAreTheRuntimes) {
  const std::pair<MemberType, std::string> cases[] = {
      {MemberType::Primitive(PrimitiveType::Single), "System.Single, " + kMscorlib},
      {MemberType::String(), "System.String, " + kMscorlib},
      {MemberType::Object(), "System.Object, " + kMscorlib},
      {MemberType::Class("HighScore", kOurs), "HighScore, " + kOurs},
      {MemberType::PrimitiveArray(PrimitiveType::Byte), "System.Byte[], " + kMscorlib},
  };
  for (const auto& [type, name] : cases) EXPECT_EQ(AssemblyQualifiedName(type), name);
  // The element is already an array here, so the result is a system class named with a second pair
  // of brackets rather than a primitive array.
  EXPECT_EQ(ArrayOf(MemberType::PrimitiveArray(PrimitiveType::Int32)),
            MemberType::SystemClass("System.Int32[][]"));
}

}  // namespace
}  // namespace engine::nrbf
