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
// The platform markers asked for on the command line (--platform), standing outside every
// group so that they always count. The game scene's groups add them; the title adds them too,
// since it reads them before the game scene exists.
void AddPlatformMarkers();
// True when a phone, tablet or TV marker is in the scene.
bool OnPhoneOrTv();

}  // namespace game
