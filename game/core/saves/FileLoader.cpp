#include "game/core/saves/FileLoader.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/RecordRangeCheck.h"
#include "game/core/saves/RecordRanges.h"
#include "game/core/saves/SaveLoad.h"
#include "game/input/HeroInputBuilder.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/HighScoreListBuilder.h"
#include "game/progression/SavedChallengesBuilder.h"
#include "game/progression/SavedLocalAchievementsBuilder.h"
#include "game/savedrun/GameSaver.h"
#include "game/savedrun/SavedGameBuilder.h"

namespace game {
namespace {

constexpr std::string_view kFileExtension = ".ashcrondel";
// The importer of the older generation's files answers messages on this object; this build
// ships none, so older files lead to fresh records.
constexpr const char* kLegacyHandlerTag = "SavedOldgenMessageHandler";
constexpr const char* kAttemptingToLoad = ". Attempting to load...";

// What one kind of record logs, and what it is called in its files.
struct RecordKind {
  std::string_view className;
  std::string_view currentFileText;
  // Empty for a record that has no older file.
  std::string_view legacyFileText;
  bool attemptingToLoadSuffix;
  // Empty for a record that says nothing when it has no file.
  std::string_view noFileText;
};

constexpr RecordKind kSavedGame{"SavedGame", "Curgen SavedGame file exists @ ",
                                "Oldgen SavedGame file exists @ ", false,
                                "No SavedGame file found."};
constexpr RecordKind kSavedChallenges{"SavedChallenges", "Curgen SavedChallenges file exists @ ",
                                      "Oldgen SavedChallenges file exists @ ", true, ""};
constexpr RecordKind kSavedLocalAchievements{
    "SavedLocalAchievements", "Curgen SavedLocalAchievements file exists @ ",
    "Oldgen SavedLocalAchievements file exists @ ", true, ""};
constexpr RecordKind kHeroInput{"HeroInput", "Curgen HeroInput file exists @ ",
                                "Oldgen HeroInput file exists @ ", true, ""};
constexpr RecordKind kHighScoreList{"HighScoreList", "Curgen HighScoreList file exists @ ",
                                    "Oldgen HighScoreList file exists @ ", false, ""};
constexpr RecordKind kSavedSettings{"SavedSettings", "Curgen SavedSettings file exists @ ", "",
                                    true, ""};

bool IsKnownChallenge(ChallengeType type) {
  return type == ChallengeType::None ||
         ChallengeManager::ChallengeTypeName(type) != std::to_string(static_cast<int>(type));
}

// The names the game's own tables hold.
const RecordNames& GameNames() {
  static const RecordNames names{&GameSaver::KnowsItemName, &IsKnownChallenge};
  return names;
}

// The versions this game knows: 1, and 0, which a record written without one reads as.
constexpr int kSavedGameVersion = 1;

// A saved run of a version this game does not know is neither used nor written over.
bool IsKnownVersion(const std::string& path, const SavedGame& game) {
  if (game.savedGameVersion == kSavedGameVersion || game.savedGameVersion == 0) return true;
  SaveLoad::HoldFile(path, "savedGameVersion " + std::to_string(game.savedGameVersion) +
                               " is not a version this game knows");
  return false;
}
template <class R>
bool IsKnownVersion(const std::string&, const R&) {
  return true;
}

void LogFileText(std::string_view text, const std::string& path, const RecordKind& kind) {
  engine::Log(std::string(text) + path + (kind.attemptingToLoadSuffix ? kAttemptingToLoad : ""));
}

// A current file that exists: its record, or a fresh one when it cannot be read or holds
// something else (then it is also kept beside as damaged).
template <class R>
R LoadCurrentFile(const std::string& path, const RecordKind& kind) {
  const std::optional<engine::nrbf::Value> root = SaveLoad::LoadFile(path);
  if (!root) return R();
  engine::nrbf::FieldReader in(*root, std::string(kind.className));
  R record;
  if (in.ExpectClass(kind.className).ok()) ReadFields(in, record);
  if (!in.ok()) {
    SaveLoad::ReportDamagedFile(path, in.error());
    return R();
  }
  if (!IsKnownVersion(path, record)) return R();
  RecordRangeCheck check(path);
  CheckRanges(check, record, GameNames());
  if (!check.ok()) {
    SaveLoad::ReportDamagedFile(path, check.failure());
    return R();
  }
  return record;
}

// The current file when there is one, else the older generation's through `importLegacy`,
// else a fresh record. A damaged current file does not fall back on the older one: that
// would bring back a record older than what the player last saw.
template <class R, class ImportFn>
R ReadRecord(const RecordKind& kind, std::string_view recordPart, ImportFn importLegacy) {
  const std::string current = FileLoader::CurrentPath(recordPart);
  SaveLoad::FinishSaves(current);
  // Something else in the file's place (a folder) is read as a damaged file, and moved aside.
  if (engine::Files::AnythingAt(current)) {
    LogFileText(kind.currentFileText, current, kind);
    return LoadCurrentFile<R>(current, kind);
  }
  if (!kind.legacyFileText.empty()) {
    const std::string legacy = FileLoader::LegacyPath(recordPart);
    if (engine::Files::Exists(legacy)) {
      LogFileText(kind.legacyFileText, legacy, kind);
      return importLegacy(legacy);
    }
  }
  if (!kind.noFileText.empty()) engine::Log(std::string(kind.noFileText));
  return R();
}

// Asks the older generation's importer for a record and takes it from the record kind's
// builder; a fresh record when either is missing or the importer made nothing.
template <class Builder, class R>
R ImportLegacy(const engine::Ref<Builder>& builder, std::optional<R> Builder::*record,
               std::string_view message, const engine::MessageArg& argument) {
  engine::GameObject* handler = engine::GameObject::FindWithTag(kLegacyHandlerTag);
  if (!handler) return R();
  // A record left by an earlier import (another kittens count, another player) must not
  // pass for this file's.
  if (builder) (builder.get()->*record).reset();
  handler->SendMessage(message, argument);
  if (!builder || !(builder.get()->*record)) return R();
  return *(builder.get()->*record);
}

}  // namespace

std::string FileLoader::SavedGameRecordPart(int players) {
  return "/SavedGame_" + std::to_string(players) + (players == 1 ? "Player" : "Players");
}

std::string FileLoader::HeroInputRecordPart(int playerNumber) {
  return "/HeroInput_Player" + std::to_string(playerNumber);
}

std::string FileLoader::HighScoreListRecordPart(int kittensSacrificed) {
  return "/HighScoreList_KittensSacrificed_" + std::to_string(kittensSacrificed);
}

std::string FileLoader::CurrentPath(std::string_view recordPart) {
  return GameSaver::GetSavePath() + std::string(recordPart) + "." +
         std::string(SaveLoad::FileExtension) + std::string(kFileExtension);
}

std::string FileLoader::LegacyPath(std::string_view recordPart) {
  return GameSaver::GetSavePath() + std::string(recordPart) + std::string(kFileExtension);
}

SavedGame FileLoader::GetSavedGame(int players, DataLocation location) {
  engine::Log("Attempting to get saved game...");
  if (location == DataLocation::DataClass) return SavedGame();
  return ReadRecord<SavedGame>(
      kSavedGame, SavedGameRecordPart(players), [players](const std::string& legacy) {
        return ImportLegacy(SavedGameBuilder::Global, &SavedGameBuilder::savedGame, "GetSavedGame",
                            std::vector<std::string>{std::to_string(players), legacy});
      });
}

SavedChallenges FileLoader::GetSavedChallenges(DataLocation location) {
  if (location == DataLocation::DataClass) return SavedChallenges();
  return ReadRecord<SavedChallenges>(
      kSavedChallenges, ChallengesRecordPart, [](const std::string& legacy) {
        return ImportLegacy(SavedChallengesBuilder::Global,
                            &SavedChallengesBuilder::savedChallenges, "GetSavedChallenges", legacy);
      });
}

SavedLocalAchievements FileLoader::GetSavedLocalAchievements() {
  return ReadRecord<SavedLocalAchievements>(
      kSavedLocalAchievements, LocalAchievementsRecordPart, [](const std::string& legacy) {
        return ImportLegacy(SavedLocalAchievementsBuilder::Global,
                            &SavedLocalAchievementsBuilder::savedLocalAchievements,
                            "GetSavedLocalAchievements", legacy);
      });
}

HeroInput FileLoader::GetHeroInput(const Hero& hero) {
  return ReadRecord<HeroInput>(
      kHeroInput, HeroInputRecordPart(hero.player.number), [](const std::string& legacy) {
        return ImportLegacy(HeroInputBuilder::Global, &HeroInputBuilder::heroInput, "GetHeroInput",
                            legacy);
      });
}

HighScoreList FileLoader::GetHighScoreList(int kittensSacrificed, DataLocation location) {
  if (location == DataLocation::DataClass) return HighScoreList();
  return ReadRecord<HighScoreList>(
      kHighScoreList, HighScoreListRecordPart(kittensSacrificed), [](const std::string& legacy) {
        return ImportLegacy(HighScoreListBuilder::Global, &HighScoreListBuilder::highScoreList,
                            "GetHighScoreList", legacy);
      });
}

SavedSettings FileLoader::GetSavedSettings(DataLocation location) {
  SavedSettings settings;
  if (location == DataLocation::Disk) {
    settings = ReadRecord<SavedSettings>(kSavedSettings, SavedSettingsRecordPart,
                                         [](const std::string&) { return SavedSettings(); });
  }
  settings.allowBlood = false;
  return settings;
}

}  // namespace game
