#include "game/items/Consumable.h"

#include "engine/core/Fields.h"

#include "game/core/LanguageManager.h"

namespace game {
namespace {

// A thin blank line between the kind word and the effect.
constexpr const char* kSpacer = "</size>\n<size=1> </size><size=7>\n\u00a0\n</size>";

}  // namespace

std::string Consumable::GetDescriptionForRightPanel() const {
  std::string name;
  std::string effect;
  if (tag() == "HealthPotion") {
    name = LanguageManager::GetString("Potion_HealthPotion");
    effect = LanguageManager::GetString("Potion_RestoresAmountHealth");
  } else if (tag() == "AntiStunPotion") {
    name = LanguageManager::GetString("Potion_AntiStunPotion");
    effect = LanguageManager::GetString("Potion_GivesImmunityAgainstParalysingStuns") + "\n" +
             LanguageManager::GetString("Potion_Lasts5Minutes");
  }
  std::string text = "<size=24>" + name + "</size>\n<size=14>" +
                     LanguageManager::GetString("Potion_Consumable") + kSpacer + effect;
  if (quantity != 0) {
    text += "\n\n" + LanguageManager::GetString("Potion_Quantity_Colon") + " " +
            std::to_string(quantity);
  }
  return text;
}

void Consumable::DumpFields(engine::Fields& fields) const {
  fields.Add("quantity", quantity);
}

}  // namespace game
