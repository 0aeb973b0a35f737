#pragma once

namespace engine {
class Engine;
}

namespace game {

// The game scene, "Dungeon-Day14".
void RegisterDungeonScene(engine::Engine& engine);

}  // namespace game
