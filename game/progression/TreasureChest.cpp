#include "game/progression/TreasureChest.h"

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Garment.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"

namespace game {

void TreasureChest::Init(Hero* /*hero*/) {
  // The next room forces a chest only when this one had none.
  LevelCreator* levelCreator = LevelCreator::Global.get();
  if (!levelCreator) levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator) return;
  if (LevelCreatorRoom* room = levelCreator->CurrentRoom()) room->containsATreasureChest = true;
}

namespace {

// Display names of the loot kinds, by tag.
struct LootName {
  std::string_view tag;
  const char* name;
};
constexpr LootName kLootNames[] = {
    {"EmeraldDagger", "Emerald Dagger"},
    {"IceWand", "Ice Wand"},
    {"MrBiggunsWeapon", "Ve Zavizaz Weapon"},
    {"RocketLauncher", "Rocket Launcher"},
    {"AntiStunPotion", "Anti-stun Potion"},
    {"HealthPotion", "Health Potion"},
    {"Axe", "Axe"},
    {"FriendlyBow", "Bow & Arrow"},
    {"Flamethrower", "Flamethrower"},
    {"BaseballGrenade", "Grenades"},
    {"Katana", "Katana"},
    {"SpikedClub", "Spiked Club"},
};

}  // namespace

void TreasureChest::InitLootForHero(TreasureChest* chest, engine::GameObject* loot, Hero* hero,
                                    bool equip) {
  if (!loot || !hero) return;
  auto* item = loot->GetComponent<InventoryItem>();
  auto* garment = loot->GetComponent<Garment>();
  auto* shield = loot->GetComponent<Shield>();
  if (item && hero->inventory) {
    if (engine::GameObject* kept = hero->inventory->AddItemToInventory(item)) loot = kept;
    item = loot->GetComponent<InventoryItem>();
  }
  if (chest && chest->loot.get() != loot) chest->loot = loot;
  engine::Transform* t = loot->transform();
  const engine::Vector3 scale = t->localScale();
  t->SetLocalScale({std::abs(scale.x), scale.y, scale.z});
  for (const LootName& entry : kLootNames) {
    if (loot->CompareTag(entry.tag)) loot->SetName(entry.name);
  }

  if (equip) {
    if (item && hero->inventory) hero->inventory->Equip(loot, true);
    if (garment) garment->Equip(hero);
    if (shield) shield->Equip(hero);
    return;
  }
  // Tried on, so the hero owns it, then what was worn before goes back on.
  if (item && hero->inventory) {
    InventoryItem* before = hero->inventory->equippedItem.get();
    hero->inventory->Equip(loot, false);
    if (before && before != item) hero->inventory->Equip(before->gameObject(), false);
  }
  if (auto* outfit = dynamic_cast<Outfit*>(garment)) {
    Outfit* before = hero->outfit.get();
    outfit->Equip(hero);
    if (before && before != outfit) before->Equip(hero);
  } else if (auto* hat = dynamic_cast<Hat*>(garment)) {
    Hat* before = hero->hat.get();
    hat->Equip(hero);
    if (before && before != hat) {
      before->Equip(hero);
    } else if (!before) {
      // No hat was worn: the new one goes into the pack.
      hat->gameObject()->SetActive(false);
      hero->hat = nullptr;
    }
  }
  if (shield) {
    Shield* before = hero->shield.get();
    shield->Equip(hero);
    if (before && before != shield) before->Equip(hero);
  }
  if (auto* attributes = loot->GetComponent<EquipmentAttributes>()) attributes->isNew = true;
}

}  // namespace game
