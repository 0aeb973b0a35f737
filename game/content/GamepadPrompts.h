#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MyUI;

// The prompt that waits for a button on the pad a player wants, kept by the UI root.
void BuildInputDeviceReassigner(MyUI& ui, engine::GameObject* root);

}  // namespace game
