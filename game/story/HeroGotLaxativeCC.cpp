#include "game/story/HeroGotLaxativeCC.h"

#include "engine/core/Object.h"
#include "game/core/Hero.h"
#include "game/hud/HeroItemGet.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"

namespace game {

void HeroGotLaxativeCC::Finish() {
  RestoreControlToHero();
}

void HeroGotLaxativeCC::RestoreControlToHero() {
  if (laxative) engine::Object::Destroy(laxative.get());
  Hero* by = hero.get();
  if (!by) return;
  if (by->itemGet) by->itemGet->ReturnToNormal();
  // The pose moved his arms: the item in hand takes them up again.
  if (by->inventory && by->inventory->equippedItem) by->inventory->equippedItem->Init(by);
}

}  // namespace game
