/*
 * Ends a talk by pointing the hero's menu at the merchant's category, building the item panels and
 * sliding the menu up.
 */
#include "game/story/ShowMerchantInventory.h"

#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/progression/Merchant.h"

namespace game {

void ShowMerchantInventory::DoEnding() {
  if (!merchant) return;
  // Taken afresh at each ending, so a hero kept from an earlier talk is replaced.
  hero = merchant->hero;
  MassiveGui* menu = MenuOf(hero.get());
  if (!menu) return;
  menu->hero = hero;
  if (merchant->mainCat) merchant->mainCat->SetAsCurrentCategory();
  merchant->CreateHeroItemsCatAndPanelItems();
  menu->SlideUp();
}

}  // namespace game
