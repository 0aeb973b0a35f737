#pragma once

namespace engine {
class Engine;
}

namespace game {

// "LocalCoopSetup": the co-op set-up dialogue, its on-screen keyboard and its decoration.
void RegisterLocalCoopSetupScene(engine::Engine& engine);

}  // namespace game
