#pragma once

namespace engine {
class Engine;
}

namespace game {

// The weapons, equipment and consumables the starting kit and the loot are made from.
void RegisterItemTemplates(engine::Engine& engine);

}  // namespace game
