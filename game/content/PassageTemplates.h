#pragma once

namespace engine {
class Engine;
}

namespace game {

// The exit trigger at the end of a passage.
inline constexpr const char* kPassageFadeToBlackPath = "Prefabs/LevelCreator/PassageFadeToBlack";

void RegisterPassageTemplates(engine::Engine& engine);

}  // namespace game
