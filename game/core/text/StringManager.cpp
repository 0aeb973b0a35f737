/*
 * Fetches a shared word from LanguageManager on each call, caching nothing.
 */
#include "game/core/text/StringManager.h"

#include "game/core/text/LanguageManager.h"

namespace game {

std::string StringManager::Challenge() {
  return LanguageManager::GetString("StringManager_Challenge");
}

}  // namespace game
