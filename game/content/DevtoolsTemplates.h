#pragma once

namespace engine {
class Engine;
}

namespace game {

// The version holder that the run sequencer makes when the scene has none.
void RegisterDevtoolsTemplates(engine::Engine& engine);

}  // namespace game
