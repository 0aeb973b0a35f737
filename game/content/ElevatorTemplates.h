#pragma once

namespace engine {
class Engine;
}

namespace game {

// The elevator car of a shaft room, with its button panel, and the shaft's sliding doors.
void RegisterElevatorTemplates(engine::Engine& engine);

}  // namespace game
