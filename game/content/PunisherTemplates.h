#pragma once

namespace engine {
class Engine;
}

namespace game {

// The Punisher of the home town, "Prefabs/People/Punisher".
void RegisterPunisherTemplates(engine::Engine& engine);

}  // namespace game
