#include "game/progression/TreasureChest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/items/Garment.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Shield.h"

namespace game {

void TreasureChest::Init(Hero* /*hero*/) {
  // The next room forces a chest only when this one had none.
  LevelCreator* levelCreator = LevelCreator::Global.get();
  if (!levelCreator) levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) return;
  if (LevelCreatorRoom* room = levelCreator->CurrentRoom()) room->containsATreasureChest = true;
}

// The pop-ups, floating names and new-item marks come with the chests themselves.
void TreasureChest::InitLootForHero(TreasureChest* /*treasureChest*/, engine::GameObject* loot,
                                    Hero* hero, bool equip) {
  if (!loot || !hero) return;
  engine::Vector3 scale = loot->transform()->localScale();
  scale.x = std::fabs(scale.x);
  loot->transform()->SetLocalScale(scale);
  if (auto* item = loot->GetComponent<InventoryItem>(); item && hero->inventory) {
    engine::GameObject* kept = hero->inventory->AddItemToInventory(item);
    if (kept && equip) hero->inventory->Equip(kept, true);
  } else if (auto* shield = loot->GetComponent<Shield>()) {
    shield->Equip(hero);
  } else if (auto* garment = loot->GetComponent<Garment>()) {
    garment->Equip(hero);
  }
}

}  // namespace game
