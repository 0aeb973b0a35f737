#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class DevConsole;
class FpsManager;
class MyUI;

// The version holder that the run sequencer makes when the scene has none.
void RegisterDevtoolsTemplates(engine::Engine& engine);

// The developer console over the top of the screen, and its cheat marker along the bottom.
DevConsole* BuildDevConsole(MyUI& ui, engine::GameObject* root);
// The frame-rate manager and its counter, hidden until shown.
FpsManager* BuildFpsManager(engine::GameObject* root);
// One group per platform, each under its toggler; only the Android group stays. Made first,
// so that no marker put in a removed group is ever found.
void BuildPlatformGroups();

}  // namespace game
