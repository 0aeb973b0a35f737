#include "game/items/HeroIsStealthed.h"

#include "game/core/Hero.h"

namespace game {

void HeroIsStealthed::Unstealth() {
  Hero* h = hero ? hero.get() : GetComponent<Hero>();
  if (h) h->isStealthed = false;
}

}  // namespace game
