/*
 * Names the kind of an item from the first matching item component on its object, in the current
 * language.
 */
#include "game/menu/MassiveGuiPanelItemVars.h"

#include "engine/core/Log.h"
#include "game/core/Tags.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/items/Consumable.h"
#include "game/items/Hat.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"

namespace game {
namespace {

// Brazilian Portuguese names grenades in the plural.
constexpr const char* kPTBRGrenadeKind = "Armas";

}  // namespace

// The tests run in order and the first match wins, so an object with a weapon is named as one
// whatever else it carries. An object of none of these kinds is logged and gets the missing-text
// marker.
std::string MassiveGuiPanelItemVars::LocalisedEquipmentTypeString() const {
  if (GetComponent<Weapon2>()) {
    // Without a language manager this counts as not Portuguese, and the lookup below is used.
    const bool ptbr = LanguageManager::Global &&
                      LanguageManager::Global->currentLanguage == Language::PortugueseBrazil;
    if (ptbr && CompareTag(tags::kBaseballGrenade)) return kPTBRGrenadeKind;
    return LanguageManager::GetString("ItemType_Weapon");
  }
  if (GetComponent<Consumable>()) return LanguageManager::GetString("ItemType_Consumable");
  if (GetComponent<Shield>()) return LanguageManager::GetString("ItemType_Shield");
  if (GetComponent<Outfit>()) return LanguageManager::GetString("ItemType_Outfit");
  if (GetComponent<Hat>()) return LanguageManager::GetString("ItemType_Headgear");
  engine::LogWarning(
      "WARNING: No component gotten for LocalisedEquipmentTypeString for gameObject " + name());
  return LanguageManager::kMissingText;
}

}  // namespace game
