#include "game/monsters/ZaerieExplosion.h"

#include "game/core/Hero.h"

namespace game {

void ZaerieExplosion::Init(Hero* newHero) {
  hero = newHero;
}

}  // namespace game
