#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/savedrun/SavedGame.h"

namespace game {

class Hero;

// Turns the running game into a saved run and back: the heroes' counters, passives and items,
// and the dungeon's run-wide state.
class GameSaver : public engine::Behaviour {
  ENGINE_COMPONENT(GameSaver)

 public:
  static engine::Ref<GameSaver> global;

  // The first hero, cached at the first frame; the scene's services are reached through it.
  engine::Ref<Hero> hero;
  // The record of the last successful restore, and of the last save known to be on disk.
  SavedGame loadedSavedGame;
  SavedGame savedSavedGame;

  // The persistent data folder, home of every save file: the engine's data folder setting
  // when one is given (the --data switch, tests), else the user's data folder.
  static std::string GetSavePath();
  // Deletes the saved run of that player count, the older generation's file too.
  static void DeleteSavedGameFile(int heroCount);
  // The lists of items a saved hero carries, and whether a name read into one of them names
  // an item this game can make again (a null name names none).
  enum class ItemList { Weapons, Consumables, Shields, Hats, Outfits };
  static bool KnowsItemName(ItemList list, const std::optional<std::string>& name);

  void Awake() override;
  void Start() override;

  // Writes the run so far, unless cheats were used. The record is taken now; its bytes are
  // made and the file written off the main thread, after any save asked before. "SavedGame
  // written to" (or the failure) is logged when the write is done.
  void SaveGame();
  // Restores the saved run of this player count into the new game, when there is one.
  void LoadGame();

  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
