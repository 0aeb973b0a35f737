#pragma once

namespace engine {
class Engine;
}

namespace game {

// The town's gamepad set-up corner: the two pad diagrams a hero starts the wizard's set-up at.
void RegisterControllerCornerTemplates(engine::Engine& engine);

}  // namespace game
