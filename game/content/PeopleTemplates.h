#pragma once

namespace engine {
class Engine;
}

namespace game {

// The lady and her ghost, the town's people and the cat, the story scenes' objects, the cage
// and the vertical-sync terminal.
void RegisterPeopleTemplates(engine::Engine& engine);

}  // namespace game
