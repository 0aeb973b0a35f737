/*
 * Looks up the text under one fixed key in LanguageManager, asking again on each call and keeping
 * no copy here.
 */
#include "game/core/StringManager.h"

#include "game/core/LanguageManager.h"

namespace game {

std::string StringManager::Challenge() {
  return LanguageManager::GetString("StringManager_Challenge");
}

}  // namespace game
