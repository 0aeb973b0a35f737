#pragma once

#include <string>
#include <string_view>

#include "game/core/saves/DataLocation.h"
#include "game/core/saves/SavedSettings.h"
#include "game/input/HeroInput.h"
#include "game/progression/HighScoreList.h"
#include "game/progression/SavedChallenges.h"
#include "game/progression/SavedLocalAchievements.h"
#include "game/savedrun/SavedGame.h"

namespace game {

class Hero;

// The readers of the save files: each knows its record's file names and answers a usable
// record in every case, the stored one or a fresh one. The owners of the records decide when
// to write; nothing here writes a record.
class FileLoader {
 public:
  FileLoader() = delete;

  // Record parts: the file name without the folder and the extensions.
  static constexpr std::string_view ChallengesRecordPart = "/Challenges";
  static constexpr std::string_view LocalAchievementsRecordPart = "/LocalAchievements";
  static constexpr std::string_view SavedSettingsRecordPart = "/SavedSettings";
  // "/SavedGame_1Player", "/SavedGame_2Players" ...
  static std::string SavedGameRecordPart(int players);
  // "/HeroInput_Player" + the player number, from 1.
  static std::string HeroInputRecordPart(int playerNumber);
  // "/HighScoreList_KittensSacrificed_" + the count, 0 to 9.
  static std::string HighScoreListRecordPart(int kittensSacrificed);

  // The current generation's file: folder + part + ".curgen.ashcrondel".
  static std::string CurrentPath(std::string_view recordPart);
  // The older generation's file, which is never written: folder + part + ".ashcrondel".
  static std::string LegacyPath(std::string_view recordPart);

  static SavedGame GetSavedGame(int players, DataLocation location);
  static SavedChallenges GetSavedChallenges(DataLocation location);
  static SavedLocalAchievements GetSavedLocalAchievements();
  // The bindings of the hero's player.
  static HeroInput GetHeroInput(const Hero& hero);
  static HighScoreList GetHighScoreList(int kittensSacrificed, DataLocation location);
  // Blood is always off after a load.
  static SavedSettings GetSavedSettings(DataLocation location);
};

}  // namespace game
