/*
 * Reads and writes one integer preference under a single key, and saves the preferences straight
 * after a write, so a new choice does not wait for a later save.
 */
#include "game/input/AutomaticDeviceSelectionManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"

namespace game {

int32_t AutomaticDeviceSelectionManager::SettingValue() {
  return PlayerPrefsManager::GetInt(PrefKeys::AutomaticallySelectControllerIfDetected);
}

void AutomaticDeviceSelectionManager::SetSettingValue(int32_t value) {
  engine::PlayerPrefs::SetInt(PrefKeys::AutomaticallySelectControllerIfDetected.key, value);
  PlayerPrefsManager::SavePlayerPrefs();
}

}  // namespace game
