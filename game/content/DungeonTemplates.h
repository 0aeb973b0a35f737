#pragma once

namespace engine {
class Engine;
}

namespace game {

class LevelCreator;
class MyUI;

// The pieces the room builder places: walls, background tiles, shadow strips and corners,
// locked blocks, coin walls, the wall-face traps and the jailed merchant.
void RegisterDungeonTemplates(engine::Engine& engine);

// Points the sequencer's template fields at those pieces.
void AssignRoomBuilderTemplates(LevelCreator& levelCreator);

// The challenge label under the room label, hidden until a challenge run shows it.
void BuildChallengeLabel(MyUI& ui);

}  // namespace game
