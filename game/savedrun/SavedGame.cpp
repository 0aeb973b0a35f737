#include "game/savedrun/SavedGame.h"

#include <cstdint>

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "game/core/RecordList.h"

namespace game {
namespace {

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

}  // namespace

engine::nrbf::Value ToValue(const SavedGame& game) {
  engine::nrbf::ObjectBuilder out("SavedGame");
  out.Add("savedGameVersion", game.savedGameVersion)
      .Add("roomsCleared", game.roomsCleared)
      .Add("timeElapsed", game.timeElapsed)
      .Add("challengeType",
           engine::nrbf::MakeEnum("ChallengeType", static_cast<int32_t>(game.challengeType)))
      .Add("savedHeroes", RecordList("SavedHero", game.savedHeroes))
      .Add("roomSequencesCompleted", game.roomSequencesCompleted)
      .Add("roomNumbersToLevelUpEnemyStats", game.roomNumbersToLevelUpEnemyStats);
  for (const Stats& s : kStats) out.Add(s.name, ToValue(game.*s.field));
  return out.Add("numberOfTimesEnemiesHaveLevelledUp", game.numberOfTimesEnemiesHaveLevelledUp)
      .Build();
}

void ReadFields(engine::nrbf::FieldReader& in, SavedGame& game) {
  in.Read("savedGameVersion", game.savedGameVersion)
      .Read("roomsCleared", game.roomsCleared)
      .Read("timeElapsed", game.timeElapsed)
      .Read("challengeType", game.challengeType);
  ReadRecordList(in, "savedHeroes", game.savedHeroes)
      .Read("roomSequencesCompleted", game.roomSequencesCompleted)
      .Read("roomNumbersToLevelUpEnemyStats", game.roomNumbersToLevelUpEnemyStats);
  for (const Stats& s : kStats) {
    in.ReadRecord(s.name, game.*s.field,
                  [](engine::nrbf::FieldReader& e, MonsterStats& stats) { ReadFields(e, stats); });
  }
  in.Read("numberOfTimesEnemiesHaveLevelledUp", game.numberOfTimesEnemiesHaveLevelledUp);
}

}  // namespace game
