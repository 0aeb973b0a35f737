#include "game/story/QuestGiverApparition.h"

#include "game/core/Hero.h"

namespace game {

void QuestGiverApparition::Init(Hero* newHero) {
  hero = newHero;
}

}  // namespace game
