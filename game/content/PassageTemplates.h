#pragma once

namespace engine {
class Engine;
}

namespace game {

// The exit trigger at the end of a passage.

void RegisterPassageTemplates(engine::Engine& engine);

}  // namespace game
