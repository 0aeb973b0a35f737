#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MyUI;

// The font manager with a procedural picture for every pad button of both families.
void BuildFontManager(MyUI& ui, engine::GameObject* root);

}  // namespace game
