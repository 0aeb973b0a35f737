#include "game/progression/TreasureChest.h"

#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"

namespace game {

void TreasureChest::Init(Hero* /*hero*/) {
  // The next room forces a chest only when this one had none.
  LevelCreator* levelCreator = LevelCreator::Global.get();
  if (!levelCreator) levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) return;
  if (LevelCreatorRoom* room = levelCreator->CurrentRoom()) room->containsATreasureChest = true;
}

}  // namespace game
