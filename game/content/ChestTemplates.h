#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MyUI;

// The treasure chest: its look, lid, glows, sounds and the pool of loot it draws from.
void RegisterChestTemplates(engine::Engine& engine);

// The box that names the loot of an open chest, kept by the UI root.
void BuildTreasureChestPopUp(MyUI& ui, engine::GameObject* root);

}  // namespace game
