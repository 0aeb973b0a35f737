#pragma once

namespace game {

class CombatLog;

// Gives the log its columns, backdrop, icon rows' container, controller and icons.
void BuildCombatLogPanel(CombatLog& log);

}  // namespace game
