#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Saves and restores the run.
class GameSaver : public engine::Behaviour {
  ENGINE_COMPONENT(GameSaver)

 public:
  static engine::Ref<GameSaver> global;

  // The persistent data folder, home of every save file: the engine's data folder setting
  // when one is given (the --data switch, tests), else the user's data folder.
  static std::string GetSavePath();

  void Awake() override;

  // Writes the run so far, unless cheats were used.
  void SaveGame();
  // Restores the saved run of this player count into the new game, when there is one.
  void LoadGame();
  // Removes the saved run of that player count: it must not be resumed.
  static void DeleteSavedGameFile(int heroCount);
};

}  // namespace game
