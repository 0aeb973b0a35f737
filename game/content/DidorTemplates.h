#pragma once

namespace engine {
class Engine;
}

namespace game {

// Didor, its glowball and swapper orb, its flight points and its lair's backdrop and lights.
void RegisterDidorTemplates(engine::Engine& engine);

}  // namespace game
