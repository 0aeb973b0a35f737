#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MyUI;
class YouHaveDied;

// The inactive "YouHaveDied" screen under the UI root, with its title, its seven result lines
// and the quick-restart hint of the high-score table.
YouHaveDied* BuildDeathScreen(MyUI& ui, engine::GameObject* root);

}  // namespace game
