/*
 * Converts a whole saved run to an nrbf object and back. Writing is positional: SavedGameClass
 * fixes the order of the members, and ToValue fills the object's slots in that same order. Reading
 * goes by field name instead. The table of monster stats drives the class, the writer and the
 * reader alike, so a row added there reaches all three.
 */
#include "game/savedrun/SavedGame.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/NodeArena.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "game/core/saves/RecordList.h"

namespace game {
namespace {

// Ties a member name in the saved class to the field of the run that holds its stats.
struct Stats {
  const char* name;
  MonsterStats SavedGame::*field;
};

// In declaration order: the order of the saved run's members.
constexpr Stats kStats[] = {
    {"archerStats", &SavedGame::archerStats},
    {"conductorStats", &SavedGame::conductorStats},
    {"fireMageStats", &SavedGame::fireMageStats},
    {"ogreStats", &SavedGame::ogreStats},
    {"zaerieStats", &SavedGame::zaerieStats},
    {"leaperStats", &SavedGame::leaperStats},
    {"flailKnightStats", &SavedGame::flailKnightStats},
    {"feelerStats", &SavedGame::feelerStats},
    {"bloatStats", &SavedGame::bloatStats},
    {"hydraStats", &SavedGame::hydraStats},
    {"didorStats", &SavedGame::didorStats},
    {"biggunsStats", &SavedGame::biggunsStats},
    {"poisonTrapStats", &SavedGame::poisonTrapStats},
    {"spikeTrapStats", &SavedGame::spikeTrapStats},
    {"pinwheelStats", &SavedGame::pinwheelStats},
};

// The same list class gives the savedHeroes member its type and the written list its class, so the
// two can't disagree. It is built on first use.
const engine::nrbf::ListClass& HeroList() {
  static const engine::nrbf::ListClass list = RecordListClass("SavedHero");
  return list;
}

const std::shared_ptr<const engine::nrbf::ClassInfo>& ChallengeTypeClass() {
  static const auto info = engine::nrbf::EnumClass("ChallengeType");
  return info;
}

// The member order here is a contract with ToValue: seven fixed members, the 15 monster stats,
// then the level-up count, 23 in all. It is built once, on the first save, and shared afterwards.
const std::shared_ptr<const engine::nrbf::ClassInfo>& SavedGameClass() {
  namespace nrbf = engine::nrbf;
  static const auto info = [] {
    const nrbf::MemberType int32 = nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32);
    std::vector<nrbf::MemberInfo> members{
        {"savedGameVersion", int32},
        {"roomsCleared", int32},
        {"timeElapsed", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Single)},
        {"challengeType", RecordType("ChallengeType")},
        {"savedHeroes", HeroList().type},
        {"roomSequencesCompleted", nrbf::ListType(nrbf::MemberType::String())},
        {"roomNumbersToLevelUpEnemyStats", nrbf::ListType(int32)}};
    for (const Stats& s : kStats) members.push_back({s.name, RecordType("MonsterStats")});
    members.push_back({"numberOfTimesEnemiesHaveLevelledUp", int32});
    return nrbf::MakeClass("SavedGame", std::move(members));
  }();
  return info;
}

// About what a run's values take (measured, rounded up): most of it its heroes' items, a
// weapon of six attributes about 2 KB.
constexpr size_t kArenaBytesPerRun = 4096;
constexpr size_t kArenaBytesPerHero = 4096;
constexpr size_t kArenaBytesPerItem = 2048;

// An estimate that grows with heroes and gear. One hero with three weapons and a hat gives 4096 +
// 4096 + 4 * 2048 = 16384 bytes. Potions have no term of their own.
size_t ArenaBytes(const SavedGame& game) {
  size_t bytes = kArenaBytesPerRun;
  for (const SavedHero& hero : game.savedHeroes) {
    bytes += kArenaBytesPerHero +
             kArenaBytesPerItem * (hero.savedWeapons.size() + hero.savedShields.size() +
                                   hero.savedHats.size() + hero.savedOutfits.size());
  }
  return bytes;
}

}  // namespace

engine::nrbf::Value ToValue(const SavedGame& game) {
  namespace nrbf = engine::nrbf;
  // The run's thousand-odd objects are made together and die together: one arena holds them.
  const nrbf::NodeArena::Scope arena(ArenaBytes(game));
  // The object is made with its slots still to fill, and the pointer below walks them one by one.
  // A member added to the class needs a store at the same position here, or every later value
  // lands one slot off.
  nrbf::Value out = nrbf::Object::Make(SavedGameClass());
  nrbf::Value* value = out.MutableObject()->values().data();
  *value++ = nrbf::Value::Of(game.savedGameVersion);
  *value++ = nrbf::Value::Of(game.roomsCleared);
  *value++ = nrbf::Value::Of(game.timeElapsed);
  *value++ = nrbf::MakeEnum(ChallengeTypeClass(), static_cast<int32_t>(game.challengeType));
  *value++ = RecordList(HeroList(), game.savedHeroes);
  *value++ = nrbf::MakeList(game.roomSequencesCompleted);
  *value++ = nrbf::MakeList(game.roomNumbersToLevelUpEnemyStats);
  for (const Stats& s : kStats) *value++ = ToValue(game.*s.field);
  *value = nrbf::Value::Of(game.numberOfTimesEnemiesHaveLevelledUp);
  // The value is returned while the arena scope is still open, since the scope is declared first
  // and ends last.
  return out;
}

// Must ask for the same names SavedGameClass declares. Lists and records go through their own
// readers, which hand each element to its ReadFields.
void ReadFields(engine::nrbf::FieldReader& in, SavedGame& game) {
  in.Read("savedGameVersion", game.savedGameVersion)
      .Read("roomsCleared", game.roomsCleared)
      .Read("timeElapsed", game.timeElapsed)
      .Read("challengeType", game.challengeType);
  ReadRecordList(in, "savedHeroes", game.savedHeroes)
      .Read("roomSequencesCompleted", game.roomSequencesCompleted)
      .Read("roomNumbersToLevelUpEnemyStats", game.roomNumbersToLevelUpEnemyStats);
  for (const Stats& s : kStats) {
    // The lambda picks the MonsterStats overload of ReadFields for the nested record.
    in.ReadRecord(s.name, game.*s.field,
                  [](engine::nrbf::FieldReader& e, MonsterStats& stats) { ReadFields(e, stats); });
  }
  in.Read("numberOfTimesEnemiesHaveLevelledUp", game.numberOfTimesEnemiesHaveLevelledUp);
}

}  // namespace game
