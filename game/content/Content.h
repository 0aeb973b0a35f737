#pragma once

namespace engine {
class Engine;
}

namespace game {

// Names the physics layers and sets what collides with what, then registers every scene (in
// build order) and every object template of the game.
void RegisterContent(engine::Engine& engine);

}  // namespace game
