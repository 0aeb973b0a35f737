/*
 * Writes the stored EnableXInput number; the toggle reads it and passes the opposite to the
 * setter, so both routes log and save alike.
 */
#include "game/devtools/DevHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"

namespace game {
void DevHelper::Awake() {
  engine::LogError("NOTICE: DEV HELPER IS ENABLED!");
}

void DevHelper::ToggleXInputPlayerPref() {
  SetXInputPlayerPref(engine::PlayerPrefs::GetInt(PrefKeys::EnableXInput.key) == 1 ? 0 : 1);
}

void DevHelper::SetXInputPlayerPref(int32_t value) {
  engine::PlayerPrefs::SetInt(PrefKeys::EnableXInput.key, value);
  engine::Log("PlayerPref EnableXInput has been set to " + std::to_string(value) + ".");
  // Comes after SetInt so that the save takes in the new value.
  PlayerPrefsManager::SavePlayerPrefs();
}

}  // namespace game
