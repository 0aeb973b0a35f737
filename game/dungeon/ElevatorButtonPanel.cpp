#include "game/dungeon/ElevatorButtonPanel.h"

#include "game/core/Hero.h"

namespace game {

void ElevatorButtonPanel::Activate(Hero* byHero) {
  hero = byHero;
}

}  // namespace game
