#include "game/progression/HealthGlobe.h"

#include "game/core/Hero.h"

namespace game {

void HealthGlobe::Init(Hero* newHero) {
  hero = newHero;
}

}  // namespace game
