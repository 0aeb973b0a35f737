#pragma once

namespace engine {
class Engine;
}

namespace game {

// The coins, hearts, health globes, souls and soul groups, with their effects.
void RegisterLootTemplates(engine::Engine& engine);

// The shared level-up blast under the UI root of the game scene being built.
void AddLevelUpSoulExplosion();

}  // namespace game
