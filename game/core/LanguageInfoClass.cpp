/*
 * Builds a language's label: its translated name, then its native name in parentheses.
 */
#include "game/core/LanguageInfoClass.h"

#include "game/core/LanguageManager.h"

namespace game {

std::string LanguageInfoClass::GetFancyDualString() const {
  return LanguageManager::GetString(stringID) + " (" + nativeString + ")";
}

}  // namespace game
