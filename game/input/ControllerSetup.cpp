#include "game/input/ControllerSetup.h"

#include "game/core/Hero.h"

namespace game {

void ControllerSetup::Begin(Hero* newHero) {
  hero = newHero;
}

}  // namespace game
