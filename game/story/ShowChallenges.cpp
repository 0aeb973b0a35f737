/*
 * Ends a talk by choosing the challenges category and sliding the hero's menu up.
 */
#include "game/story/ShowChallenges.h"

#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/progression/ChallengeKeeper.h"

namespace game {

void ShowChallenges::DoEnding() {
  // The keeper's own hero is preferred; Hero::GetHero() is asked only when the keeper or its hero
  // is missing.
  if (!hero) {
    hero = challengeKeeper && challengeKeeper->hero ? challengeKeeper->hero.get() : Hero::GetHero();
  }
  MassiveGui* menu = MenuOf(hero.get());
  if (!menu || !menu->challengesCat) return;
  menu->challengesCat->SetAsCurrentCategory();
  menu->SlideUp();
}

}  // namespace game
