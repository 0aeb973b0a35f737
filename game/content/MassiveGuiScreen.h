#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MassiveGui;

// The in-game menu under the UI root: its framed window, the two panels, the row template,
// the selection frame, the breadcrumb, the alert banner and the sounds. Hidden until opened.
MassiveGui* BuildMassiveGui(engine::GameObject* root);

}  // namespace game
