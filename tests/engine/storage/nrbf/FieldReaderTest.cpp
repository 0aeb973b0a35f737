/*
 * Checks that FieldReader fills C++ structs from a decoded value by member name, and that it
 * reports a mismatch with the path to the member. The ToValue overloads build the sample values,
 * and FromValue reads one back through a chain of calls on a single FieldReader, looking at its
 * error once at the end. One test sends a record through Writer and Reader as bytes, while the
 * others hand built values straight to the reader. A member's name must be spelled alike where it
 * is built and where it is read, because a name that isn't found is no error.
 */
#include "engine/storage/nrbf/FieldReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"

namespace engine::nrbf {
namespace {

// How a game record class pairs with the format: two small schema functions beside the
// class, one building its value, one reading it back by member name.

enum class EquipmentAttributeType : int32_t { Damage = 1, ItemRarity = 501 };

struct EquipmentAttribute {
  EquipmentAttributeType attributeType = EquipmentAttributeType::Damage;
  int32_t amount = 0;
  bool operator==(const EquipmentAttribute&) const = default;
};

struct MonsterStats {
  int32_t health = 0;
  int32_t damage = 0;
  bool operator==(const MonsterStats&) const = default;
};

// Mixes the kinds of member the reader has to handle: numbers, an optional and a plain string, a
// date, a nested record, and lists of numbers, strings and records. The defaults matter, since a
// test compares a partly filled record with a default-constructed one.
struct HighScoreRun {
  int32_t roomsCleared = 0;
  float timeElapsed = 0;
  std::optional<std::string> weaponType;
  // Not empty, so a string that was read as "" can be told from one that was never read.
  std::string stringIDForName = "Weapon_Axe_10";
  DateTime dateTime;
  MonsterStats archerStats;
  std::vector<int32_t> roomNumbers;
  std::vector<std::string> roomSequencesCompleted;
  std::vector<EquipmentAttribute> attributes;
  bool operator==(const HighScoreRun&) const = default;
};

// The class description is built on the first call and then shared by the enum values made in
// ToValue.
const std::shared_ptr<const ClassInfo>& AttributeTypeClass() {
  static const auto info = EnumClass("EquipmentAttributeType");
  return info;
}

Value ToValue(const EquipmentAttribute& a) {
  return ObjectBuilder("EquipmentAttribute")
      .Add("attributeType", MakeEnum(AttributeTypeClass(), static_cast<int32_t>(a.attributeType)))
      .Add("amount", a.amount)
      .Build();
}

// Members are looked up by name, so the order of the reads need not follow the order in which
// ToValue adds them.
void Read(FieldReader& in, EquipmentAttribute& a) {
  in.Read("attributeType", a.attributeType).Read("amount", a.amount);
}

Value ToValue(const MonsterStats& s) {
  return ObjectBuilder("MonsterStats").Add("health", s.health).Add("damage", s.damage).Build();
}

void Read(FieldReader& in, MonsterStats& s) {
  in.Read("health", s.health).Read("damage", s.damage);
}

Value ToValue(const HighScoreRun& run) {
  // The nested record and the list elements go through their own ToValue first; the other members
  // are handed to the builder as they are. The list is given its element class explicitly, so its
  // type does not depend on having elements.
  return ObjectBuilder("HighScoreRun")
      .Add("roomsCleared", run.roomsCleared)
      .Add("timeElapsed", run.timeElapsed)
      .Add("weaponType", run.weaponType)
      .Add("stringIDForName", run.stringIDForName)
      .Add("dateTime", run.dateTime)
      .Add("archerStats", ToValue(run.archerStats))
      .Add("roomNumbers", run.roomNumbers)
      .Add("roomSequencesCompleted", run.roomSequencesCompleted)
      .Add("attributes",
           MakeList(MemberType::Class("EquipmentAttribute", std::string(kGameLibrary)),
                    run.attributes, [](const EquipmentAttribute& a) { return ToValue(a); }))
      .Build();
}

StorageResult<HighScoreRun> FromValue(const Value& value) {
  // The second argument starts the path in error texts, as in "HighScoreRun.archerStats.health".
  FieldReader in(value, "HighScoreRun");
  HighScoreRun run;
  in.ExpectClass("HighScoreRun")
      .Read("roomsCleared", run.roomsCleared)
      .Read("timeElapsed", run.timeElapsed)
      .Read("weaponType", run.weaponType)
      .Read("stringIDForName", run.stringIDForName)
      .Read("dateTime", run.dateTime)
      .ReadRecord("archerStats", run.archerStats,
                  [](FieldReader& e, MonsterStats& s) { Read(e, s); })
      .Read("roomNumbers", run.roomNumbers)
      .Read("roomSequencesCompleted", run.roomSequencesCompleted)
      .ReadList("attributes", run.attributes,
                [](FieldReader& e, EquipmentAttribute& a) { Read(e, a); });
  // The chain has no checks between its calls, so this one stands for them all. On failure run may
  // be half filled, which is why only the error is returned.
  if (!in.ok()) return StorageResult<HighScoreRun>::Failure(in.error());
  return run;
}

HighScoreRun SomeRun() {
  HighScoreRun run;
  run.roomsCleared = 14;
  run.timeElapsed = 812.25f;
  run.weaponType = std::nullopt;
  // Differs from the member's default, so the round trip fails if an empty string is dropped as
  // though it were missing.
  run.stringIDForName = "";
  // The tick count has no trailing zeros, so a loss of precision would show, and the kind has to
  // survive along with it.
  run.dateTime = {638456175301234567, DateTimeKind::Local};
  run.archerStats = {12, 3};
  run.roomNumbers = {5, 10, 15, 20, 25};
  // The same text twice: both elements must come back, even if the stream stores the string once.
  run.roomSequencesCompleted = {"HydraRoomSequence", "HydraRoomSequence"};
  run.attributes = {{EquipmentAttributeType::ItemRarity, 3}, {EquipmentAttributeType::Damage, -2}};
  return run;
}

TEST(FieldReaderTest, ARecordSurvivesWriterAndReaderThroughItsSchema) {
  const auto bytes = Writer::Write(ToValue(SomeRun()));
  // ASSERT leaves the test here on failure, so the next line never dereferences a result that
  // holds no value.
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  const auto value = Reader::Read(*bytes);
  ASSERT_TRUE(value.ok()) << value.error();
  const auto run = FromValue(*value);
  ASSERT_TRUE(run.ok()) << run.error();
  EXPECT_EQ(*run, SomeRun());
}

// A file of an older or newer layout: members it lacks keep the constructor's defaults,
// members we no longer know are passed over.
TEST(FieldReaderTest, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped) {
  // Unknown members stand before and between the known ones, and one is a list. The nested record
  // lacks "damage", so defaults must hold inside it too.
  const Value older =
      ObjectBuilder("HighScoreRun")
          .Add("legacyScore", 99)
          .Add("roomsCleared", 3)
          .Add("archerStats", ObjectBuilder("MonsterStats").Add("health", 8).Build())
          .Add("removedList", std::vector<int32_t>{1})
          .Build();
  const auto run = FromValue(older);
  ASSERT_TRUE(run.ok()) << run.error();
  // Starts from the defaults, so stringIDForName must still be "Weapon_Axe_10" and
  // archerStats.damage still 0 after the read.
  HighScoreRun expected;
  expected.roomsCleared = 3;
  expected.archerStats.health = 8;
  EXPECT_EQ(*run, expected);
}

TEST(FieldReaderTest, AMemberOfTheWrongTypeFailsWithItsPath) {
  struct Case {
    const char* name;
    Value value;
    const char* reason;
  };
  // Takes ready-made values instead of structs, so a case can put a null or a badly typed record
  // into the list.
  auto attributes = [](std::vector<Value> items) {
    return MakeList(MemberType::Class("EquipmentAttribute", std::string(kGameLibrary)),
                    std::move(items));
  };
  // Each value holds just the member under test. The absent ones raise no error, so the reported
  // reason can come only from the wrong one. Paths grow by member name and list index: a string in
  // attributeType of the first attribute gives "HighScoreRun.attributes[0].attributeType".
  const Case cases[] = {
      {"float for an int", ObjectBuilder("HighScoreRun").Add("roomsCleared", 3.0f).Build(),
       "HighScoreRun.roomsCleared: expected Int32, found Single"},
      {"int for a string", ObjectBuilder("HighScoreRun").Add("weaponType", 5).Build(),
       "HighScoreRun.weaponType: expected String, found Int32"},
      {"string for an enum",
       ObjectBuilder("HighScoreRun")
           .Add("attributes",
                attributes(
                    {ObjectBuilder("EquipmentAttribute").Add("attributeType", "Damage").Build()}))
           .Build(),
       "HighScoreRun.attributes[0].attributeType: expected enum, found String"},
      {"null in a list of records",
       ObjectBuilder("HighScoreRun").Add("attributes", attributes({Value()})).Build(),
       "HighScoreRun.attributes[0]: expected a record, found null"},
      {"string in a list of ints",
       ObjectBuilder("HighScoreRun")
           .Add("roomNumbers", MakeList(std::vector<std::string>{"5"}))
           .Build(),
       "HighScoreRun.roomNumbers[0]: expected Int32, found String"},
      {"record for a list",
       ObjectBuilder("HighScoreRun").Add("roomNumbers", ToValue(MonsterStats{})).Build(),
       "HighScoreRun.roomNumbers: expected a list"},
      {"int for a record", ObjectBuilder("HighScoreRun").Add("archerStats", 8).Build(),
       "HighScoreRun.archerStats: expected an object, found Int32"},
      {"string in a record",
       ObjectBuilder("HighScoreRun")
           .Add("archerStats", ObjectBuilder("MonsterStats").Add("health", "8").Build())
           .Build(),
       "HighScoreRun.archerStats.health: expected Int32, found String"},
      {"another class", ObjectBuilder("SavedGame").Build(),
       "expected class HighScoreRun, found SavedGame"},
      {"not an object", Value::Of("HighScoreRun"),
       "HighScoreRun: expected an object, found String"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = FromValue(c.value);
    ASSERT_FALSE(run.ok());
    // Looks for the reason as a part of the message, so other text may surround it.
    EXPECT_NE(run.error().find(c.reason), std::string::npos) << run.error();
  }
}

TEST(FieldReaderTest, NullStringsReadEmptyOrAbsent) {
  // An empty optional adds the member with a null value, which is not the same as leaving the
  // member out.
  const Value value = ObjectBuilder("HighScoreRun")
                          .Add("weaponType", std::optional<std::string>())
                          .Add("stringIDForName", std::optional<std::string>())
                          .Build();
  HighScoreRun run;
  // Set beforehand so that null has to clear it; a member that was merely skipped would leave
  // "Axe" in place.
  run.weaponType = "Axe";
  FieldReader(value)
      .Read("weaponType", run.weaponType)
      .Read("stringIDForName", run.stringIDForName);
  EXPECT_EQ(run.weaponType, std::nullopt);
  EXPECT_EQ(run.stringIDForName, "");
}

// Some writers name a base class's members "Base+member".
TEST(FieldReaderTest, FindsInheritedMembersUnderTheirBasesName) {
  // One name carries a base class prefix and the other does not, so both forms must be found in
  // the same object.
  const Value shield = ObjectBuilder("SavedShield")
                           .Add("textID", "VelsorsShield")
                           .Add("SavedWeapon+rarity", 4)
                           .Build();
  int32_t rarity = 0;
  std::string textID;
  FieldReader in(shield);
  in.Read("rarity", rarity).Read("textID", textID);
  EXPECT_TRUE(in.ok()) << in.error();
  EXPECT_EQ(rarity, 4);
  EXPECT_EQ(textID, "VelsorsShield");
}

}  // namespace
}  // namespace engine::nrbf
