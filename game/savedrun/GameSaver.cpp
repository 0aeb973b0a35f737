#include "game/savedrun/GameSaver.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/time/Time.h"
#include "game/core/DataLocation.h"
#include "game/core/FileLoader.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/core/SaveLoad.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/hud/MyUI.h"
#include "game/progression/ChallengeManager.h"
#include "game/savedrun/SavedGame.h"

namespace game {
namespace {

// The record's version mark; a fresh record reads 0.
constexpr int kSavedGameVersion = 1;

int HeroCount() {
  return GameInfo::global ? static_cast<int>(GameInfo::global->heroes.size()) : 1;
}

bool CheatsWereUsed() {
  return DevConsole::CheatsUsed(MyUI::GetUI());
}

// The fifteen stat records, between the sequencer and the saved run.
template <class From, class To>
void CopyAllStats(const From& from, To& to) {
  to.archerStats = from.archerStats;
  to.conductorStats = from.conductorStats;
  to.fireMageStats = from.fireMageStats;
  to.ogreStats = from.ogreStats;
  to.zaerieStats = from.zaerieStats;
  to.leaperStats = from.leaperStats;
  to.flailKnightStats = from.flailKnightStats;
  to.feelerStats = from.feelerStats;
  to.bloatStats = from.bloatStats;
  to.hydraStats = from.hydraStats;
  to.didorStats = from.didorStats;
  to.biggunsStats = from.biggunsStats;
  to.poisonTrapStats = from.poisonTrapStats;
  to.spikeTrapStats = from.spikeTrapStats;
  to.pinwheelStats = from.pinwheelStats;
}

}  // namespace

engine::Ref<GameSaver> GameSaver::global;

std::string GameSaver::GetSavePath() {
  const engine::Engine* engine = engine::Engine::Current();
  return engine::ResolvePersistentDataPath(engine ? engine->config().dataDir : std::string());
}

void GameSaver::Awake() {
  global = this;
}

void GameSaver::SaveGame() {
  if (CheatsWereUsed()) {
    engine::Log("Not saving game because cheats have been used.");
    return;
  }
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) {
    engine::LogWarning("Failed to write SavedGame");
    return;
  }
  game::SavedGame record;
  record.savedGameVersion = kSavedGameVersion;
  record.roomsCleared = levelCreator->GetCurrentRoomNumber() - 1;
  if (Hero* hero = levelCreator->hero.get()) {
    record.timeElapsed =
        engine::Time::time() - hero->timeSpawned + hero->timeElapsedFromPreviousSavedGame;
  }
  if (ChallengeManager* challenges = ChallengeManager::Get()) {
    record.challengeType = challenges->currentChallenge.type;
  }
  if (GameInfo::global) record.roomSequencesCompleted = GameInfo::global->roomSequencesCompleted;
  record.roomNumbersToLevelUpEnemyStats = levelCreator->roomNumbersToLevelUpEnemyStats;
  CopyAllStats(*levelCreator, record);
  record.numberOfTimesEnemiesHaveLevelledUp = levelCreator->numberOfTimesEnemiesHaveLevelledUp;
  const std::string path = FileLoader::CurrentPath(FileLoader::SavedGameRecordPart(HeroCount()));
  if (SaveLoad::SaveFile(path, ToValue(record))) {
    engine::Log("SavedGame written to: " + path);
  } else {
    engine::LogWarning("Failed to write SavedGame");
  }
}

void GameSaver::LoadGame() {
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) return;
  const game::SavedGame record = FileLoader::GetSavedGame(HeroCount(), DataLocation::Disk);
  // A missing or unreadable file gives the fresh record: nothing to restore.
  if (record.savedGameVersion < kSavedGameVersion) return;
  levelCreator->roomsClearedInPreviousGame = record.roomsCleared;
  levelCreator->numberOfTimesEnemiesHaveLevelledUp = record.numberOfTimesEnemiesHaveLevelledUp;
  auto& pool = levelCreator->roomSequences;
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [&record](const engine::Ref<LevelCreatorRoomSequence>& sequence) {
                              const auto& done = record.roomSequencesCompleted;
                              return sequence &&
                                     std::find(done.begin(), done.end(),
                                               sequence->gameObject()->name()) != done.end();
                            }),
             pool.end());
  levelCreator->roomNumbersToLevelUpEnemyStats.insert(
      levelCreator->roomNumbersToLevelUpEnemyStats.end(),
      record.roomNumbersToLevelUpEnemyStats.begin(), record.roomNumbersToLevelUpEnemyStats.end());
  CopyAllStats(record, *levelCreator);
  if (GameInfo::global) GameInfo::global->roomSequencesCompleted = record.roomSequencesCompleted;
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& hero : GameInfo::global->heroes) {
      if (hero) hero->timeElapsedFromPreviousSavedGame = record.timeElapsed;
    }
  }
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->savedGameLoadedOkay) ui->savedGameLoadedOkay->SetActive(true);
}

void GameSaver::DeleteSavedGameFile(int heroCount) {
  SaveLoad::DeleteFile(FileLoader::CurrentPath(FileLoader::SavedGameRecordPart(heroCount)));
}

}  // namespace game
