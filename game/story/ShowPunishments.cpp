/*
 * Ends a talk by selecting the punisher's category, refreshing its items and sliding the hero's
 * menu up.
 */
#include "game/story/ShowPunishments.h"

#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/progression/Punisher.h"

namespace game {

void ShowPunishments::DoEnding() {
  if (!hero) hero = punisher && punisher->hero ? punisher->hero.get() : Hero::GetHero();
  if (!punisher || !punisher->punishmentsCat) return;
  punisher->punishmentsCat->SetAsCurrentCategory();
  punisher->UpdatePunishmentItems();
  // Looked up last: the page is selected and refreshed even when there is no menu to slide.
  MassiveGui* menu = MenuOf(hero.get());
  if (menu) menu->SlideUp();
}

}  // namespace game
