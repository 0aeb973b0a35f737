/*
 * Builds a language's label afresh each call: its looked-up text, then nativeString in
 * parentheses.
 */
#include "game/core/text/LanguageInfoClass.h"

#include "game/core/text/LanguageManager.h"

namespace game {

std::string LanguageInfoClass::GetFancyDualString() const {
  return LanguageManager::GetString(stringID) + " (" + nativeString + ")";
}

}  // namespace game
