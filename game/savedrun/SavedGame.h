#pragma once

#include <string>
#include <vector>

#include "engine/storage/nrbf/Value.h"
#include "game/monsters/MonsterStats.h"
#include "game/progression/ChallengeType.h"
#include "game/savedrun/SavedHero.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// One saved run: where the party got to, its heroes and the dungeon's enemy stats.
class SavedGame {
 public:
  // Written as 1; nothing reads it.
  int savedGameVersion = 0;
  // The current room number minus 1.
  int roomsCleared = 0;
  // Seconds of play of the whole run so far.
  float timeElapsed = 0.0f;
  ChallengeType challengeType = ChallengeType::None;
  // In the order of the game's hero list.
  std::vector<SavedHero> savedHeroes;
  // The special room sequences finished, in the order they were finished.
  std::vector<std::string> roomSequencesCompleted;
  std::vector<int> roomNumbersToLevelUpEnemyStats;

  // Copies of the run sequencer's records of the same names.
  MonsterStats archerStats;
  MonsterStats conductorStats;
  MonsterStats fireMageStats;
  MonsterStats ogreStats;
  MonsterStats zaerieStats;
  MonsterStats leaperStats;
  MonsterStats flailKnightStats;
  MonsterStats feelerStats;
  MonsterStats bloatStats;
  MonsterStats hydraStats;
  MonsterStats didorStats;
  MonsterStats biggunsStats;
  MonsterStats poisonTrapStats;
  MonsterStats spikeTrapStats;
  MonsterStats pinwheelStats;

  int numberOfTimesEnemiesHaveLevelledUp = 0;
};

engine::nrbf::Value ToValue(const SavedGame& game);
void ReadFields(engine::nrbf::FieldReader& in, SavedGame& game);

}  // namespace game
