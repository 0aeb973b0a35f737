#pragma once

namespace game {

class MyUI;

// The game scene's camera rig with its cameras, and the screen overlays and fades of the UI
// root; they are hooked to the UI root as they are made.
void BuildCameraRig(MyUI& ui);
void BuildScreenOverlays(MyUI& ui);

}  // namespace game
