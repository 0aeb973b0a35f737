/*
 * Turns stone kinds into plain names for logs, object names and field dumps, and builds a stone's
 * displayed name and description from language strings.
 */
#include "game/progression/ShrineStone.h"

#include "engine/core/Fields.h"
#include "game/core/text/LanguageManager.h"

namespace game {

std::string ShrineStoneTypeName(ShrineStoneType type) {
  switch (type) {
    case ShrineStoneType::Null:
      return "Null";
    case ShrineStoneType::DoubleDamage:
      return "DoubleDamage";
    case ShrineStoneType::Haste:
      return "Haste";
    case ShrineStoneType::Wealth:
      return "Wealth";
    case ShrineStoneType::Regen:
      return "Regen";
    case ShrineStoneType::Cold:
      return "Cold";
    case ShrineStoneType::Fire:
      return "Fire";
  }
  // A value that no case names prints as its number, so a log still shows what it was.
  return std::to_string(static_cast<int32_t>(type));
}

std::string ShrineStone::LocalisedShrineName() const {
  return LanguageManager::GetString(shrineNameStringID);
}

std::string ShrineStone::LocalisedShrineDescription() const {
  // The second bullet is shared by all stones and does not read ShrineEffect::kDuration, so a
  // change of that duration needs a change of this string as well.
  return "• " + LanguageManager::GetString(shrineDescriptionStringID) + "\n• " +
         LanguageManager::GetString("Shrine_Lasts60Seconds");
}

void ShrineStone::DumpFields(engine::Fields& fields) const {
  fields.Add("type", ShrineStoneTypeName(type));
  fields.Add("shrineNameStringID", shrineNameStringID);
}

}  // namespace game
