#include "game/devtools/VsyncTerminal.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/PlayerPrefsManager.h"

namespace game {

void VsyncTerminal::ToggleVsync() {
  const bool on = engine::PlayerPrefs::GetInt("EnableVsync") == 1;
  engine::PlayerPrefs::SetInt("EnableVsync", on ? 0 : 1);
  PlayerPrefsManager::SavePlayerPrefs();
}

}  // namespace game
