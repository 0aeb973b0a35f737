#pragma once

namespace engine {
class Engine;
}

namespace game {

// The hero weapons that have their own look and hit shapes, and their effects.
void RegisterWeaponTemplates(engine::Engine& engine);

}  // namespace game
