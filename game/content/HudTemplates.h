#pragma once

namespace engine {
class Engine;
}

namespace game {

// HUD pieces made at run time: the co-op player column.
void RegisterHudTemplates(engine::Engine& engine);

}  // namespace game
