#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class DevConsole;
class MyUI;

// The version holder that the run sequencer makes when the scene has none.
void RegisterDevtoolsTemplates(engine::Engine& engine);

// The developer console over the top of the screen, and its cheat marker along the bottom.
DevConsole* BuildDevConsole(MyUI& ui, engine::GameObject* root);

}  // namespace game
