#pragma once

namespace engine {
class Engine;
}

namespace game {

// The town's kitten basket with its kitten and remains, and the level-up vial.
void RegisterKittenAndVialTemplates(engine::Engine& engine);

}  // namespace game
