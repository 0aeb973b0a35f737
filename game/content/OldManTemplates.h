#pragma once

namespace engine {
class Engine;
}

namespace game {

// The old man of the vials area, with his vials, and his elixir.
void RegisterOldManTemplates(engine::Engine& engine);

}  // namespace game
