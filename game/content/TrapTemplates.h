#pragma once

namespace engine {
class Engine;
}

namespace game {

// Where the traps' templates are registered.
inline constexpr const char* kPinwheelTemplatePath = "Prefabs/LevelCreator/Pinwheel";
inline constexpr const char* kPoisonTrapTemplatePath = "Prefabs/LevelCreator/PoisonTrap";
inline constexpr const char* kPoisonCloudTemplatePath = "Prefabs/LevelCreator/PoisonCloud";
inline constexpr const char* kBombTemplatePath = "Prefabs/LevelCreator/Bomb";
inline constexpr const char* kBombExplosionTemplatePath = "Prefabs/LevelCreator/BombExplosion";

// The traps that move or breathe: the pinwheel, the acid skull and its cloud, and the bomb
// with its blast.
void RegisterTrapTemplates(engine::Engine& engine);

}  // namespace game
