#pragma once

namespace game {

// Whether a room is playable or a room change is under way.
enum class LevelCreatorState { Idle = 1, CreatingLevel = 2 };

}  // namespace game
