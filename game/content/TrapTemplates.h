#pragma once

namespace engine {
class Engine;
}

namespace game {

// The traps that move or breathe: the pinwheel, the acid skull and its cloud, and the bomb
// with its blast.
void RegisterTrapTemplates(engine::Engine& engine);

}  // namespace game
