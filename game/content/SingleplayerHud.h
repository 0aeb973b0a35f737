#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MyUI;

// The one-player HUD under the UI root: the health and attack box in the bottom-left corner,
// the collectables row and the objective line in the top-right corner, the icon glows, the
// interaction prompt and the canvas copy.
void BuildSingleplayerHud(MyUI& ui, engine::GameObject* root);

// The low-health and fallen-hero warning, centred near the top of the screen.
engine::GameObject* BuildWarningMessage(MyUI& ui, engine::GameObject* root);

// The notice that a saved run was restored, shown when the restore switches it on, and the
// notice of save files the game cannot keep up to date, which shows whenever there is news;
// both low in the middle of the screen.
void BuildNotices(MyUI& ui, engine::GameObject* root);

}  // namespace game
