#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MyUI;
class ShrinePopUp;

// The shrine template ("Prefabs/Shrine"), with its six stones.
void RegisterShrineTemplates(engine::Engine& engine);
// The one shrine pop-up of the UI root, hidden until a hero stands at a shrine.
ShrinePopUp* BuildShrinePopUp(engine::GameObject* root);

}  // namespace game
