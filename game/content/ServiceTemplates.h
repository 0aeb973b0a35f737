#pragma once

namespace engine {
class Engine;
}

namespace game {

// The templates the game-wide services hand out: the pooled pickups, souls, floating texts and
// explosions, the blood and scorch decals, and the combat log's icon row.
void RegisterServiceTemplates(engine::Engine& engine);

}  // namespace game
