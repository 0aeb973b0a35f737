#pragma once

namespace game {

// How a room lays out its floor.
enum class LevelCreatorRoomType { DrunkenWalk = 1, HomeTown = 2, PoisonTest = 3 };

}  // namespace game
