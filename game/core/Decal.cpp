/*
 * Stores the room before enabling, so the decal switches on with its room already set.
 */
#include "game/core/Decal.h"

#include "game/dungeon/LevelCreatorRoom.h"

namespace game {

void Decal::Init(LevelCreatorRoom* newRoom) {
  room = newRoom;
  SetEnabled(true);
}

}  // namespace game
