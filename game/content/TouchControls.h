#pragma once

namespace game {

class Hero;
class MyUI;

// The touch HUD of hero 1 (buttons, movement zone, layout editor) and the handler that switches
// it on at the first touch, or at once on a phone or tablet.
void BuildTouchControls(Hero& hero);
// The first-run tutorial's panel on the UI root.
void BuildTutorial(MyUI& ui);

}  // namespace game
