#include "game/devtools/FpsManager.h"

#include "engine/device/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/PlayerPrefsManager.h"
#include "game/core/PrefKeys.h"

namespace game {

void FpsManager::SetTargetFps(int fps) {
  engine::Application::SetTargetFrameRate(fps);
  engine::PlayerPrefs::SetInt(PrefKeys::TargetFPS.key, fps);
  PlayerPrefsManager::SavePlayerPrefs();
}

}  // namespace game
