#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MyUI;

// The hero weapons that have their own look and hit shapes, and their effects.
void RegisterWeaponTemplates(engine::Engine& engine);

// The red arrows over the monster each player's thrown weapons aim at, hidden until aimed.
void BuildRedArrows(MyUI& ui, engine::GameObject* uiRoot);

}  // namespace game
