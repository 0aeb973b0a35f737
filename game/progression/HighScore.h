#pragma once

#include <optional>
#include <string>

#include "engine/storage/nrbf/Primitives.h"
#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// One finished run in a high-score list.
class HighScore {
 public:
  int enemiesSlain = 0;
  int soulsAcquired = 0;
  int roomsCleared = 0;
  // Whole seconds, the time before a resumed save included.
  int secondsPlayed = 0;
  int kittensSacrificed = 0;
  int eventsCompleted = 0;
  // Nothing sets it.
  int weaponsObtained = 0;
  int punishmentsActivated = 0;
  int coinsLeftover = 0;
  int ashcrondelVersion = 0;
  // Local date and time at which the run ended.
  engine::nrbf::DateTime dateTime;

  // The older store kept the top ten of each kittens count in the preferences, one text each:
  // "EnemiesSlain=<n>,SoulsAcquired=<n>,...,DateTime=<yyyy-mm-dd hh:mm:ss>".
  static std::string PrefsKey(int rank, int kittens);
  std::string ToPrefsText() const;
  // Empty for a text of another shape.
  static std::optional<HighScore> FromPrefsText(const std::string& text);
  // Under the rank of this score's kittens count.
  void WriteToPrefs(int rank) const;
  // Empty when nothing readable is stored there.
  static std::optional<HighScore> GetFromPrefs(int rank, int kittens);
};

engine::nrbf::Value ToValue(const HighScore& score);
void ReadFields(engine::nrbf::FieldReader& in, HighScore& score);

}  // namespace game
