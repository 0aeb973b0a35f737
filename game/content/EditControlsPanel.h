#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MyUI;

// The controls screen over the game: a framed list of the rebindable actions with an arrow.
void BuildEditControlsPanel(MyUI& ui, engine::GameObject* root);

}  // namespace game
