#pragma once

namespace game {

class MyUI;
class PlayerHud;

// Fills the scene's first co-op panel: the one the other heroes' panels are copied from.
void BuildPlayerHudPanel(MyUI& ui, PlayerHud& hud);

}  // namespace game
