/*
 * Turns an inventory item into what the player reads: a display name and a row in the hero's menu.
 * The row takes its title from the name lookup, its colour and description from the item's
 * EquipmentAttributes if it has them, and its action from the category it is filed under.
 */
#include "game/items/InventoryItem.h"

#include <string_view>

#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/EquipmentAttributes.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"

namespace game {
namespace {

struct TagName {
  std::string_view tag;
  const char* stringID;
};

// Items without rolled names are named by their kind.
constexpr TagName kNamesByTag[] = {
    {"Axe", "Weapon_Axe_10"},
    {"BaseballGrenade", "Weapon_Grenades_10"},
    {"EmeraldDagger", "Weapon_EmeraldDagger_10"},
    {"Flamethrower", "Weapon_Flamethrower_10"},
    {"IceWand", "Weapon_IceWand_10"},
    {"Katana", "Weapon_Katana_10"},
    {"RocketLauncher", "Weapon_RocketLauncher_10"},
    {"SpikedClub", "Weapon_SpikedClub_10"},
    {"HealthPotion", "Potion_HealthPotion"},
    {"AntiStunPotion", "Potion_AntiStunPotion"},
};

// The row colour of an item without attributes, which has no rarity to take one from.
constexpr const char* kWhiteHex = "#ffffff";
constexpr float kItemDescriptionLineSpacing = 1.4f;

}  // namespace

std::string InventoryItem::GetItemName() const {
  if (const auto* attributes = GetComponent<EquipmentAttributes>()) {
    return attributes->GetFinalName();
  }
  // Reached only without attributes. A tag missing from the table falls through to the object's
  // own name.
  for (const TagName& entry : kNamesByTag) {
    if (tag() == entry.tag) return LanguageManager::GetString(entry.stringID);
  }
  return name();
}

MassiveGuiPanelItem* InventoryItem::CreatePanelItemForCategory(MassiveGuiCategory* category,
                                                               Hero* hero, Hero* belongsToHero) {
  MassiveGui* menu = MenuOf(hero);
  if (!menu || !menu->leftPanel) return nullptr;
  const auto* attributes = GetComponent<EquipmentAttributes>();
  MassiveGuiPanelItem* row = menu->leftPanel->CreateItem(
      GetItemName(), attributes ? attributes->GetRarityHex() : kWhiteHex,
      attributes ? attributes->detailedDescription : "", gameObject(), category, belongsToHero);
  if (!row) return nullptr;
  row->descriptionLineSpacing = kItemDescriptionLineSpacing;
  // Only rows of the weapons category get the Equip action. The null test comes first because a
  // null category would otherwise match a menu whose weaponsCat is empty.
  if (category && category == menu->weaponsCat.get()) {
    row->actionText = LanguageManager::GetString("MassiveGui_Equip");
    row->mobileActionText = row->actionText;
    row->action = MassiveGuiPanelItemAction::Equip;
  }
  row->ResizeForEquipment();
  return row;
}

}  // namespace game
