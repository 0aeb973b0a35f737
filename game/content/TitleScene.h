#pragma once

namespace engine {
class Engine;
}

namespace game {

// The title scene, "Title": build index 0.
void RegisterTitleScene(engine::Engine& engine);

}  // namespace game
