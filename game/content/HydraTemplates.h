#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The hydra, its acid globs and the pieces of its lair ("Prefabs/Hydra/...").
void RegisterHydraTemplates(engine::Engine& engine);
// The acid a hero drips for a while after a glob or the pool got him; a child of the hero.
engine::GameObject* BuildHeroDrippingHydraVomit(engine::GameObject* hero);

}  // namespace game
