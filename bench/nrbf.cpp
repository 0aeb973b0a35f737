// The save format's speed on the streams the game writes most: a saved run (4 heroes, 60
// items of 6 attributes each, the 15 monster stats records, 3 lists) and a 200-entry list.
// Goal: at least ten times faster than Mono's serializer on the same run, which takes about
// 1.5 ms to write and 1.6 to 2 ms to read it on our machine; that is about 0.15 ms each way.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"

namespace {

using namespace engine::nrbf;

// Builds two trees of values in memory and times turning them into bytes and back. The saved run
// nests items in heroes and heroes in the game record, while the challenge list is one long run of
// small records. Write and Read hold the timed loops and receive a finished tree, so its
// construction stays out of their figures; only the build-and-write benchmark makes the tree anew
// on each pass. All contents follow from loop indices, so every pass handles the same data.
constexpr int kHeroes = 4;
constexpr int kItemsPerHero = 15;  // 60 items in all
constexpr int kAttributesPerItem = 6;
constexpr int kListEntries = 200;
// Each name becomes a member of the SavedGame record, added in this order by SavedRun.
const char* const kMonsterStatsNames[] = {
    "archerStats", "conductorStats",   "fireMageStats",   "ogreStats",      "zaerieStats",
    "leaperStats", "flailKnightStats", "feelerStats",     "bloatStats",     "hydraStats",
    "didorStats",  "biggunsStats",     "poisonTrapStats", "spikeTrapStats", "pinwheelStats"};

// Names a class of the game's library as a member type; MakeList takes it as the element type of a
// list.
MemberType Record(const char* name) {
  return MemberType::Class(name, std::string(kGameLibrary));
}

// Classes of records written in bulk are built once and shared, as the game's schemas do.
const std::shared_ptr<const ClassInfo>& AttributeTypeClass() {
  // The static is built on the first call and handed out by reference afterwards, so the 4 x 15 x
  // 6 = 360 attributes of a run share one description.
  static const auto info = EnumClass("EquipmentAttributeType");
  return info;
}
// Item passes its values by position, so the order here, type then amount, must match the order
// there.
const std::shared_ptr<const ClassInfo>& AttributeClass() {
  static const auto info = MakeClass(
      "EquipmentAttribute",
      {{"attributeType", MemberType::Class("EquipmentAttributeType", std::string(kGameLibrary))},
       {"amount", MemberType::Primitive(PrimitiveType::Int32)}});
  return info;
}
// Used twice: its type declares the "attributes" member in WeaponClass, and the whole object goes
// to MakeList for each item.
const ListClass& AttributeList() {
  static const ListClass list(Record("EquipmentAttribute"));
  return list;
}
// Seven members, filled by position in Item: adding, removing or moving one here needs the same
// change there, with a value of the matching type.
const std::shared_ptr<const ClassInfo>& WeaponClass() {
  static const auto info = MakeClass(
      "SavedWeapon", {{"weaponType", MemberType::String()},
                      {"equipmentName", MemberType::String()},
                      {"rarity", MemberType::Primitive(PrimitiveType::Int32)},
                      {"isEquipped", MemberType::Primitive(PrimitiveType::Boolean)},
                      {"weaponWheelSlotIndex", MemberType::Primitive(PrimitiveType::Int32)},
                      {"attributes", AttributeList().type},
                      {"stringIDForName", MemberType::String()}});
  return info;
}
const std::shared_ptr<const ClassInfo>& ChallengeTypeClass() {
  static const auto info = EnumClass("ChallengeType");
  return info;
}

// Makes one weapon whose numbers depend on its place. Hero 2, index 3 gets attribute types 100 to
// 105 with amounts 23 to 28, and rarity 3 % 7 + 1 = 4. Rarity stays within 1 to 7, and only index
// 0 is equipped, so each hero has one equipped weapon.
Value Item(int hero, int index) {
  std::vector<Value> attributes;
  for (int a = 0; a < kAttributesPerItem; ++a) {
    attributes.push_back(Object::Make(AttributeClass(), {MakeEnum(AttributeTypeClass(), 100 + a),
                                                         Value::Of(hero * 10 + index + a)}));
  }
  return Object::Make(WeaponClass(), {Value::Of("Katana"), Value::Of(""), Value::Of(index % 7 + 1),
                                      Value::Of(index == 0), Value::Of(-1),
                                      MakeList(AttributeList(), std::move(attributes)),
                                      Value::Of("Weapon_Katana_10")});
}

// Builds the passives as a record of their own, then the hero's counters, then the lists. Every
// passive holds the hero's index and every counter a hundred times that, so hero 0 is all zeros
// and hero 3 has 3 and 300.
Value Hero(int hero) {
  ObjectBuilder passives("SavedPassives");
  for (const char* name :
       {"critChance", "extraCoins", "extraHealthDropChance", "extraSouls", "reducedStunDuration",
        "acidResistance", "fireResistance", "lightningResistance", "physicalResistance",
        "resistAll", "healthRegen", "healthOnKill"}) {
    passives.Add(name, hero);
  }
  ObjectBuilder out("SavedHero");
  for (const char* name : {"baseDamage",
                           "smallKeys",
                           "health",
                           "maxHealth",
                           "kittensSacrificed",
                           "eventsCompleted",
                           "coins",
                           "souls",
                           "maxSouls",
                           "jumps",
                           "coinsEarned",
                           "coinsSpent",
                           "enemiesSlain",
                           "treasureChestsOpened",
                           "damageTaken",
                           "damageDealt",
                           "attacksPerformed",
                           "healthRecovered",
                           "shieldBlocks",
                           "itemsGainedFromChests",
                           "itemsPurchased",
                           "itemsSold",
                           "soulsEarned",
                           "soulGroupsTurnedIn",
                           "soulGroups"}) {
    out.Add(name, hero * 100);
  }
  std::vector<Value> weapons;
  for (int i = 0; i < kItemsPerHero; ++i) weapons.push_back(Item(hero, i));
  // Only the weapons list has entries. The other four are empty but still name their element type,
  // so the hero has the same members whatever it carries.
  return out.Add("savedPassives", passives.Build())
      .Add("savedConsumables", MakeList(Record("SavedConsumable"), {}))
      .Add("savedWeapons", MakeList(Record("SavedWeapon"), std::move(weapons)))
      .Add("savedShields", MakeList(Record("SavedShield"), {}))
      .Add("savedHats", MakeList(Record("SavedHat"), {}))
      .Add("savedOutfits", MakeList(Record("SavedOutfit"), {}))
      .Build();
}

// Assembles the whole run from the inside out: the heroes are finished first, then moved into the
// list that the game record holds.
Value SavedRun() {
  std::vector<Value> heroes;
  for (int h = 0; h < kHeroes; ++h) heroes.push_back(Hero(h));
  ObjectBuilder out("SavedGame");
  // The argument's type decides what kind of value is stored: the f suffix makes the elapsed time
  // a float, whereas timeAchieved in ChallengeList is a double.
  out.Add("savedGameVersion", 1)
      .Add("roomsCleared", 17)
      .Add("timeElapsed", 1834.5f)
      .Add("challengeType", MakeEnum(ChallengeTypeClass(), 0))
      .Add("savedHeroes", MakeList(Record("SavedHero"), std::move(heroes)))
      .Add("roomSequencesCompleted",
           std::vector<std::string>{"HydraRoomSequence", "CTFRoomSequence"})
      .Add("roomNumbersToLevelUpEnemyStats", std::vector<int32_t>{20, 25, 30});
  // One small record of two members per name, so this part costs many short objects rather than
  // long lists.
  for (const char* name : kMonsterStatsNames) {
    out.Add(name, ObjectBuilder("MonsterStats").Add("health", 30).Add("damage", 6).Build());
  }
  return out.Add("numberOfTimesEnemiesHaveLevelledUp", 3).Build();
}

// Entries vary within fixed ranges: challenge types 101 to 124 and rooms 0 to 20. Entry 199 gets
// type 101 + 199 % 24 = 108 and room 199 % 21 = 10.
Value ChallengeList() {
  std::vector<Value> entries;
  for (int i = 0; i < kListEntries; ++i) {
    entries.push_back(ObjectBuilder("SavedChallenge")
                          .Add("challengeType", MakeEnum(ChallengeTypeClass(), 101 + i % 24))
                          .Add("timeAchieved", 1.7e9 + i)
                          .Add("highestRoomReached", i % 21)
                          .Build());
  }
  return ObjectBuilder("SavedChallenges")
      .Add("savedChallenges", MakeList(Record("SavedChallenge"), std::move(entries)))
      .Build();
}

// Times the writer alone, as the tree arrives by reference and is never changed. The size is taken
// from the last pass, which stands for all since the input is the same.
void Write(benchmark::State& state, const Value& root) {
  size_t bytes = 0;
  for (auto _ : state) {
    auto written = Writer::Write(root);
    bytes = written->size();
    benchmark::DoNotOptimize(written);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void Read(benchmark::State& state, const Value& root) {
  // Written once ahead of the loop, so the figure covers the reader only.
  const std::vector<uint8_t> bytes = *Writer::Write(root);
  for (auto _ : state) {
    auto read = Reader::Read(bytes);
    benchmark::DoNotOptimize(read);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_WriteSavedRun(benchmark::State& state) {
  // The argument is evaluated before Write is entered, which keeps building the tree out of the
  // timing.
  Write(state, SavedRun());
}
void BM_ReadSavedRun(benchmark::State& state) {
  Read(state, SavedRun());
}
void BM_WriteList200(benchmark::State& state) {
  Write(state, ChallengeList());
}
void BM_ReadList200(benchmark::State& state) {
  Read(state, ChallengeList());
}

// What a save costs the game in all: its records turned into values, then written.
void BM_BuildAndWriteSavedRun(benchmark::State& state) {
  // SavedRun() is called inside the loop here, so the gap to BM_WriteSavedRun shows roughly what
  // building the values costs.
  for (auto _ : state) {
    auto written = Writer::Write(SavedRun());
    benchmark::DoNotOptimize(written);
  }
}

// In microseconds the goal of 0.15 ms each way reads as 150.
BENCHMARK(BM_WriteSavedRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSavedRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndWriteSavedRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteList200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadList200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
