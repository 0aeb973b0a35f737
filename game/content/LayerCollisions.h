#pragma once

namespace engine {
class Engine;
}

namespace game {

// Names the physics layers and sets the layer collision matrix: which layers never touch.
void RegisterLayerCollisions(engine::Engine& engine);

}  // namespace game
