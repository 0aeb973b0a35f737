#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers every scene (in build order) and every object template of the game.
void RegisterContent(engine::Engine& engine);

}  // namespace game
