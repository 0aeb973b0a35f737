#pragma once

namespace engine {
class GameObject;
}

namespace game {

class HighScoresGUI;
class MyUI;

// The inactive high-score table under the UI root: background, title, kittens header, column
// headers and its first row (the table copies it for the other ranks when first shown).
HighScoresGUI* BuildHighScoreTable(MyUI& ui, engine::GameObject* root);

}  // namespace game
