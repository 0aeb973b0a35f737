// Our save format against an independent implementation: Mono's BinaryFormatter reads what we
// write, and we read what it writes, for records shaped like the game's (Interop.cs holds the
// peer's side and the same expected run).

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"
#include "tests/interop/Command.h"
#include "tests/interop/MonoPeerTest.h"

namespace {

namespace nrbf = engine::nrbf;

// --- the records, as the game would declare them, with their schema functions

enum class ChallengeType : int32_t {
  // The numbers are what the stream carries, by way of MakeEnum, so they have to equal the peer's.
  // The underlying type is int32_t to match the cast made there.
  None = 0,
  ShieldChallenge = 101,
  AxeChallenge = 202,
  SpikeChallenge = 402
};
// Zero is not one of the enumerators, so a value-initialised attributeType differs from each named
// one and a member that was not read shows up in a comparison.
enum class EquipmentAttributeType : int32_t {
  Damage = 1,
  CritChance = 7,
  MaxHealth = 12,
  ItemRarity = 501
};

// The defaulted comparison here and in the records below lets a test compare a whole SavedRun with
// one EXPECT_EQ. A member added later joins the comparison by itself, but has to be added to
// ToValue and Read by hand.
struct MonsterStats {
  int32_t health = 0;
  int32_t damage = 0;
  bool operator==(const MonsterStats&) const = default;
};

struct EquipmentAttribute {
  EquipmentAttributeType attributeType{};
  int32_t amount = 0;
  bool operator==(const EquipmentAttribute&) const = default;
};

struct SavedWeapon {
  // An optional string keeps the runtime's null (nullopt) apart from the empty string, and the
  // tests expect both to survive the trip.
  std::optional<std::string> weaponType;
  std::optional<std::string> equipmentName;
  int32_t rarity = 0;
  bool isEquipped = false;
  int32_t weaponWheelSlotIndex = -1;
  std::vector<EquipmentAttribute> attributes;
  // This one starts as an empty string, not as null. The shield in ExpectedRun() relies on it: its
  // stringIDForName is written as "" while its weaponType and equipmentName are written as null.
  std::optional<std::string> stringIDForName = "";
  bool operator==(const SavedWeapon&) const = default;
};

// The defaulted comparison covers the SavedWeapon base as well as textID.
struct SavedShield : SavedWeapon {
  std::optional<std::string> textID;
  bool operator==(const SavedShield&) const = default;
};

// One member for each primitive kind, then a string in its three states: with text, null and
// empty.
struct AllKinds {
  bool flag = false;
  uint8_t octet = 0;
  int8_t signedOctet = 0;
  char32_t letter = 0;
  // A decimal is held as its text, so no digit is lost to binary floating point.
  nrbf::Decimal money{"0"};
  double precise = 0;
  int16_t small = 0;
  int32_t number = 0;
  int64_t big = 0;
  float single = 0;
  uint16_t smallUnsigned = 0;
  uint32_t unsignedNumber = 0;
  uint64_t bigUnsigned = 0;
  nrbf::TimeSpan span;
  nrbf::DateTime utcStamp;
  std::optional<std::string> text;
  std::optional<std::string> nothing;
  std::optional<std::string> empty;
  bool operator==(const AllKinds&) const = default;
};

struct SavedRun {
  int32_t savedGameVersion = 0;
  float timeElapsed = 0;
  ChallengeType challengeType = ChallengeType::None;
  nrbf::DateTime dateTime;
  AllKinds kinds;
  MonsterStats archerStats;
  MonsterStats ogreStats;
  // Left unset by ExpectedRun(), so it exercises a null reference to a record.
  std::optional<MonsterStats> missingStats;
  std::vector<int32_t> roomNumbersToLevelUpEnemyStats;
  std::vector<std::optional<std::string>> roomSequencesCompleted;
  std::vector<SavedWeapon> savedWeapons;
  std::vector<SavedShield> savedShields;
  std::vector<int32_t> emptyList;
  bool operator==(const SavedRun&) const = default;
};

// A null carries no class of its own, so the declared type of missingStats has to be given
// separately when the member is added.
const nrbf::MemberType kMonsterStatsType =
    nrbf::MemberType::Class("MonsterStats", std::string(nrbf::kGameLibrary));

// The function-local static is built on first use, and later calls hand out the same ClassInfo, so
// the enum values made from it share one description.
const std::shared_ptr<const nrbf::ClassInfo>& ChallengeTypeClass() {
  static const auto info = nrbf::EnumClass("ChallengeType");
  return info;
}

const std::shared_ptr<const nrbf::ClassInfo>& AttributeTypeClass() {
  static const auto info = nrbf::EnumClass("EquipmentAttributeType");
  return info;
}

nrbf::Value ToValue(const MonsterStats& stats) {
  return nrbf::ObjectBuilder("MonsterStats")
      .Add("health", stats.health)
      .Add("damage", stats.damage)
      .Build();
}

// Members are looked up by name, and the calls chain on the reader. The names must match those
// given to ObjectBuilder in ToValue letter for letter.
void Read(nrbf::FieldReader& in, MonsterStats& stats) {
  in.Read("health", stats.health).Read("damage", stats.damage);
}

nrbf::Value ToValue(const EquipmentAttribute& attribute) {
  // The enum goes in as a record of its own class with an int32 inside, not as a bare number.
  return nrbf::ObjectBuilder("EquipmentAttribute")
      .Add("attributeType",
           nrbf::MakeEnum(AttributeTypeClass(), static_cast<int32_t>(attribute.attributeType)))
      .Add("amount", attribute.amount)
      .Build();
}

void Read(nrbf::FieldReader& in, EquipmentAttribute& attribute) {
  in.Read("attributeType", attribute.attributeType).Read("amount", attribute.amount);
}

// A derived record carries its own members first, then its base's.
void AddWeaponMembers(nrbf::ObjectBuilder& out, const SavedWeapon& weapon) {
  // The builder is left unbuilt, so that SavedShield can put textID in front and still share this
  // list of members with SavedWeapon.
  out.Add("weaponType", weapon.weaponType)
      .Add("equipmentName", weapon.equipmentName)
      .Add("rarity", weapon.rarity)
      .Add("isEquipped", weapon.isEquipped)
      .Add("weaponWheelSlotIndex", weapon.weaponWheelSlotIndex)
      .Add("attributes",
           nrbf::MakeList(
               nrbf::MemberType::Class("EquipmentAttribute", std::string(nrbf::kGameLibrary)),
               weapon.attributes, [](const EquipmentAttribute& a) { return ToValue(a); }))
      .Add("stringIDForName", weapon.stringIDForName);
}

nrbf::Value ToValue(const SavedWeapon& weapon) {
  nrbf::ObjectBuilder out("SavedWeapon");
  AddWeaponMembers(out, weapon);
  return out.Build();
}

nrbf::Value ToValue(const SavedShield& shield) {
  nrbf::ObjectBuilder out("SavedShield");
  // This has to come before AddWeaponMembers. Reversing the two would change the member order,
  // which the tree comparison with Mono's stream checks.
  out.Add("textID", shield.textID);
  AddWeaponMembers(out, shield);
  return out.Build();
}

void Read(nrbf::FieldReader& in, SavedWeapon& weapon) {
  in.Read("weaponType", weapon.weaponType)
      .Read("equipmentName", weapon.equipmentName)
      .Read("rarity", weapon.rarity)
      .Read("isEquipped", weapon.isEquipped)
      .Read("weaponWheelSlotIndex", weapon.weaponWheelSlotIndex)
      .ReadList("attributes", weapon.attributes,
                [](nrbf::FieldReader& e, EquipmentAttribute& a) { Read(e, a); })
      .Read("stringIDForName", weapon.stringIDForName);
}

void Read(nrbf::FieldReader& in, SavedShield& shield) {
  in.Read("textID", shield.textID);
  // The cast selects the SavedWeapon overload. Without it the call would match this same function
  // again and recurse without end.
  Read(in, static_cast<SavedWeapon&>(shield));
}

nrbf::Value ToValue(const AllKinds& k) {
  // The order of the Add calls becomes the order of members in the record, so it follows the
  // struct and the peer's class.
  return nrbf::ObjectBuilder("AllKinds")
      .Add("flag", k.flag)
      .Add("octet", k.octet)
      .Add("signedOctet", k.signedOctet)
      .Add("letter", k.letter)
      .Add("money", k.money)
      .Add("precise", k.precise)
      .Add("small", k.small)
      .Add("number", k.number)
      .Add("big", k.big)
      .Add("single", k.single)
      .Add("smallUnsigned", k.smallUnsigned)
      .Add("unsignedNumber", k.unsignedNumber)
      .Add("bigUnsigned", k.bigUnsigned)
      .Add("span", k.span)
      .Add("utcStamp", k.utcStamp)
      .Add("text", k.text)
      .Add("nothing", k.nothing)
      .Add("empty", k.empty)
      .Build();
}

void Read(nrbf::FieldReader& in, AllKinds& k) {
  in.Read("flag", k.flag)
      .Read("octet", k.octet)
      .Read("signedOctet", k.signedOctet)
      .Read("letter", k.letter)
      .Read("money", k.money)
      .Read("precise", k.precise)
      .Read("small", k.small)
      .Read("number", k.number)
      .Read("big", k.big)
      .Read("single", k.single)
      .Read("smallUnsigned", k.smallUnsigned)
      .Read("unsignedNumber", k.unsignedNumber)
      .Read("bigUnsigned", k.bigUnsigned)
      .Read("span", k.span)
      .Read("utcStamp", k.utcStamp)
      .Read("text", k.text)
      .Read("nothing", k.nothing)
      .Read("empty", k.empty);
}

nrbf::Value ToValue(const SavedRun& run) {
  // The element types are stated outright because a list's declared type cannot be worked out from
  // its elements when it has none.
  const auto weaponType = nrbf::MemberType::Class("SavedWeapon", std::string(nrbf::kGameLibrary));
  const auto shieldType = nrbf::MemberType::Class("SavedShield", std::string(nrbf::kGameLibrary));
  // The "extras" member has no counterpart in SavedRun. It is added here as an empty dictionary so
  // that the tree has the same shape as the peer's record.
  return nrbf::ObjectBuilder("SavedRun")
      .Add("savedGameVersion", run.savedGameVersion)
      .Add("timeElapsed", run.timeElapsed)
      .Add("challengeType",
           nrbf::MakeEnum(ChallengeTypeClass(), static_cast<int32_t>(run.challengeType)))
      .Add("dateTime", run.dateTime)
      .Add("kinds", ToValue(run.kinds))
      .Add("archerStats", ToValue(run.archerStats))
      .Add("ogreStats", ToValue(run.ogreStats))
      .Add("missingStats", kMonsterStatsType,
           run.missingStats ? ToValue(*run.missingStats) : nrbf::Value::Null())
      .Add("roomNumbersToLevelUpEnemyStats", run.roomNumbersToLevelUpEnemyStats)
      .Add("roomSequencesCompleted",
           nrbf::MakeList(nrbf::MemberType::String(), run.roomSequencesCompleted,
                          [](const std::optional<std::string>& s) { return nrbf::Value::Of(s); }))
      .Add("savedWeapons", nrbf::MakeList(weaponType, run.savedWeapons,
                                          [](const SavedWeapon& w) { return ToValue(w); }))
      .Add("savedShields", nrbf::MakeList(shieldType, run.savedShields,
                                          [](const SavedShield& s) { return ToValue(s); }))
      .Add("emptyList", run.emptyList)
      .Add("extras",
           nrbf::MakeEmptyDictionary(nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32),
                                     nrbf::MemberType::String()))
      .Build();
}

engine::StorageResult<SavedRun> RunFromValue(const nrbf::Value& root) {
  nrbf::FieldReader in(root, "SavedRun");
  SavedRun run;
  // The calls run as one chain, with no check between them; ok() below answers for the whole of
  // it. "extras" is not read, so the comparison of trees is the test that covers it.
  in.ExpectClass("SavedRun")
      .Read("savedGameVersion", run.savedGameVersion)
      .Read("timeElapsed", run.timeElapsed)
      .Read("challengeType", run.challengeType)
      .Read("dateTime", run.dateTime)
      .ReadRecord("kinds", run.kinds, [](nrbf::FieldReader& e, AllKinds& k) { Read(e, k); })
      .ReadRecord("archerStats", run.archerStats,
                  [](nrbf::FieldReader& e, MonsterStats& s) { Read(e, s); })
      .ReadRecord("ogreStats", run.ogreStats,
                  [](nrbf::FieldReader& e, MonsterStats& s) { Read(e, s); })
      .ReadRecord(
          "missingStats", run.missingStats,
          [](nrbf::FieldReader& e, std::optional<MonsterStats>& s) { Read(e, s.emplace()); })
      .Read("roomNumbersToLevelUpEnemyStats", run.roomNumbersToLevelUpEnemyStats)
      .Read("roomSequencesCompleted", run.roomSequencesCompleted)
      .ReadList("savedWeapons", run.savedWeapons,
                [](nrbf::FieldReader& e, SavedWeapon& w) { Read(e, w); })
      .ReadList("savedShields", run.savedShields,
                [](nrbf::FieldReader& e, SavedShield& s) { Read(e, s); })
      .Read("emptyList", run.emptyList);
  // The partly filled run is dropped on an error, and the caller gets the reader's message
  // instead.
  if (!in.ok()) return engine::StorageResult<SavedRun>::Failure(in.error());
  return run;
}

// 100-nanosecond ticks of a wall-clock time, as the runtime counts them.
int64_t Ticks(int year, int month, int day, int hour, int minute, int second) {
  std::tm civil{};
  // std::tm counts years from 1900 and months from 0, so March 2024 becomes tm_year 124 and tm_mon
  // 2.
  civil.tm_year = year - 1900;
  civil.tm_mon = month - 1;
  civil.tm_mday = day;
  civil.tm_hour = hour;
  civil.tm_min = minute;
  civil.tm_sec = second;
  // timegm takes the fields as UTC, so the result does not depend on the time zone of the machine
  // running the test. The same arithmetic serves the Local stamp: its ticks are the wall-clock
  // reading itself, and the kind is stored beside them.
  return nrbf::DateTime::kUnixEpochTicks +
         static_cast<int64_t>(timegm(&civil)) * nrbf::DateTime::kTicksPerSecond;
}

// The run Interop.cs builds in Expected(); the two must agree.
SavedRun ExpectedRun() {
  SavedRun run;
  run.savedGameVersion = 1;
  // 1234.5625 is exact in binary (the fraction is 9/16), so no rounding enters the comparison.
  run.timeElapsed = 1234.5625f;
  run.challengeType = ChallengeType::AxeChallenge;
  // The added 1234567 ticks are 0.1234567 seconds, which uses the stamp's full precision down to
  // the last 100 nanoseconds.
  run.dateTime = {Ticks(2024, 3, 9, 21, 45, 30) + 1234567, nrbf::DateTimeKind::Local};

  AllKinds& k = run.kinds;
  k.flag = true;
  // Values are picked so that a wrong width or sign would show: 200 does not fit a signed byte,
  // 65000 does not fit an int16, 4000000000 does not fit an int32 and 18000000000000000000 does
  // not fit an int64.
  k.octet = 200;
  k.signedOctet = -100;
  k.letter = U'é';
  k.money = {"-1234.5678"};
  k.precise = 3.141592653589793;
  k.small = -32000;
  k.number = -2000000000;
  k.big = -9000000000000000000LL;
  k.single = 0.18f;
  k.smallUnsigned = 65000;
  k.unsignedNumber = 4000000000u;
  k.bigUnsigned = 18000000000000000000ULL;
  // A negative span of 98765432100 ticks, which is 9876.54321 seconds, or about 2 hours and 45
  // minutes.
  k.span = {-98765432100LL};
  k.utcStamp = {Ticks(1999, 12, 31, 23, 59, 59), nrbf::DateTimeKind::Utc};
  // Accented and Japanese letters take two and three bytes in UTF-8, so a length counted in
  // characters instead of bytes would break this string.
  k.text = "Zoë \"the bold\" = 強い\n";
  k.nothing = std::nullopt;
  k.empty = "";

  run.archerStats = {12, 3};
  run.ogreStats = {40, 9};
  run.roomNumbersToLevelUpEnemyStats = {5, 10, 15};
  // The repeated name, the null and the empty string are deliberate entries: each must come back
  // in its own place, with nothing merged or dropped.
  run.roomSequencesCompleted = {"HydraRoomSequence", std::nullopt, "", "HydraRoomSequence",
                                "CTFRoomSequence"};

  const std::optional<std::string> kinds[] = {"Axe",     "Katana",       std::nullopt,
                                              "IceWand", "Flamethrower", "SpikedClub"};
  // Weapon i gets i attributes, so the lists run from empty to five entries. Five entries, like
  // the six weapons themselves, pass the step from four to eight at which a .NET list grows its
  // capacity.
  for (int i = 0; i < 6; ++i) {
    SavedWeapon weapon;
    weapon.weaponType = kinds[i];
    weapon.equipmentName = "";
    weapon.rarity = i + 1;
    weapon.isEquipped = i == 1;
    // Slots 0, 1 and 2 go to the first three weapons; the rest keep -1.
    weapon.weaponWheelSlotIndex = i < 3 ? i : -1;
    // For i = 3 this adds Damage 30, ItemRarity 31 and Damage 32, so each amount tells which
    // weapon and position it came from.
    for (int a = 0; a < i; ++a) {
      weapon.attributes.push_back(
          {a % 2 == 0 ? EquipmentAttributeType::Damage : EquipmentAttributeType::ItemRarity,
           10 * i + a});
    }
    weapon.stringIDForName = "Weapon_" + std::to_string(i);
    run.savedWeapons.push_back(weapon);
  }
  // The weapon type, equipment name and slot are left at their defaults here, which sends null
  // strings through a derived record.
  SavedShield shield;
  shield.rarity = 3;
  shield.isEquipped = true;
  shield.textID = "VelsorsShield";
  shield.attributes.push_back({EquipmentAttributeType::MaxHealth, 25});
  run.savedShields.push_back(shield);
  return run;
}

// --- running the peer

class MonoInterop : public interop::MonoPeerTest<MonoInterop> {
 public:
  static constexpr const char* kFolderPrefix = "ashcrondel-interop";
  static std::string McsArguments() { return std::string(ASHCRONDEL_INTEROP_DIR) + "/Interop.cs"; }

 protected:
  static void MonoWrites(const std::string& file) {
    // ASSERT_EQ returns from this helper, not from the test that called it, so the helper has to
    // return void.
    ASSERT_EQ(Run("mono " + Peer() + " write " + file), 0) << output_;
  }
  static void MonoReadsExpectedRun(const std::string& file) {
    // The peer compares the file with its own copy of the run and reports the verdict as its exit
    // status; what it printed explains a failure.
    EXPECT_EQ(Run("mono " + Peer() + " check " + file), 0) << output_;
  }

  static nrbf::Value ReadStream(const std::string& file) {
    const auto bytes = engine::Files::ReadAllBytes(file);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    // ASSERT macros cannot be used in a function that returns a value, so a failure is recorded
    // with EXPECT and an empty Value goes back to the caller.
    if (!bytes) return {};
    const auto root = nrbf::Reader::Read(*bytes);
    EXPECT_TRUE(root.ok()) << root.error();
    return root ? *root : nrbf::Value();
  }

  static void WriteStream(const nrbf::Value& root, const std::string& file) {
    const auto bytes = nrbf::Writer::Write(root);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    ASSERT_TRUE(engine::Files::WriteAllBytes(file, *bytes).ok());
  }
};

TEST_F(MonoInterop, OurReaderReadsWhatMonoWrites) {
  MonoWrites(File("mono.bin"));
  const auto run = RunFromValue(ReadStream(File("mono.bin")));
  // The result must be checked before it is dereferenced below.
  ASSERT_TRUE(run.ok()) << run.error();
  EXPECT_EQ(*run, ExpectedRun());
}

TEST_F(MonoInterop, MonoReadsWhatOurWriterWrites) {
  // No step of this test uses our reader, so a mistake made alike in our reader and writer cannot
  // cancel itself out.
  WriteStream(ToValue(ExpectedRun()), File("ours.bin"));
  MonoReadsExpectedRun(File("ours.bin"));
}

// The strongest check of the runtime's shapes: list capacities and versions, enum records,
// dates, the empty dictionary, member order and types are the ones Mono writes.
TEST_F(MonoInterop, OurTreeIsTheTreeMonoWrites) {
  MonoWrites(File("mono.bin"));
  // This compares whole trees, and so sees what RunFromValue passes over, "extras" among them.
  EXPECT_TRUE(ReadStream(File("mono.bin")) == ToValue(ExpectedRun()));
}

TEST_F(MonoInterop, ToolDecodeThenEncodeIsReadByMono) {
  MonoWrites(File("mono.bin"));
  const std::string tool = ASHCRONDEL_NRBF_TOOL;
  // The tool prints its JSON to standard output, and the shell redirects it to the file that the
  // encode step takes as input.
  ASSERT_EQ(Run(tool + " decode " + File("mono.bin") + " > " + File("mono.json")), 0) << output_;
  ASSERT_EQ(Run(tool + " encode " + File("mono.json") + " " + File("tool.bin")), 0) << output_;
  // The last word is Mono's: it has to find the expected run in a stream that has passed through
  // JSON and back.
  MonoReadsExpectedRun(File("tool.bin"));
}

}  // namespace
