#include "game/devtools/DevHelper.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/PlayerPrefsManager.h"
#include "game/core/PrefKeys.h"

namespace game {
void DevHelper::Awake() {
  engine::LogError("NOTICE: DEV HELPER IS ENABLED!");
}

void DevHelper::ToggleXInputPlayerPref() {
  if (engine::PlayerPrefs::GetInt(PrefKeys::EnableXInput.key) == 1) {
    engine::PlayerPrefs::SetInt(PrefKeys::EnableXInput.key, 0);
    engine::Log("PlayerPref EnableXInput has been set to 0.");
  } else {
    engine::PlayerPrefs::SetInt(PrefKeys::EnableXInput.key, 1);
    engine::Log("PlayerPref EnableXInput has been set to 1.");
  }
  PlayerPrefsManager::SavePlayerPrefs();
}

}  // namespace game
