/*
 * Restores the frame-rate settings from the player preferences when its object wakes, and lets
 * other code change them afterwards. Awake publishes the instance in Global, which
 * CounterIsEnabled reads; SetTargetFps needs no instance. A new target goes to the engine and to
 * the preferences together, while the counter's visibility is read from the preferences but not
 * written back here.
 */
#include "game/devtools/FpsManager.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Tags.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/devtools/FpsCounter.h"
#include "game/devtools/ThisPlatform.h"

namespace game {
engine::Ref<FpsManager> FpsManager::Global;

void FpsManager::Awake() {
  Global = this;
  // Hidden first because the toggle below only flips the current state: from hidden, one flip is
  // sure to show the counter.
  if (fpsCounter) fpsCounter->gameObject()->SetActive(false);
  if (engine::PlayerPrefs::HasKey(PrefKeys::ShowFPS.key) &&
      engine::PlayerPrefs::GetInt(PrefKeys::ShowFPS.key) == 1) {
    ToggleFpsCounter();
  }
  const bool android = engine::GameObject::FindWithTag(tags::kIsAndroid) != nullptr;
  if (android) engine::QualitySettings::SetVSyncCount(0);
  int target = 0;
  if (engine::PlayerPrefs::HasKey(PrefKeys::TargetFPS.key)) {
    target = engine::PlayerPrefs::GetInt(PrefKeys::TargetFPS.key);
  } else {
    // With nothing stored yet, the default is chosen by platform and saved at once, so later
    // starts take the branch above.
    const bool mobile =
        android || engine::GameObject::FindWithTag(tags::kIsIos) || ThisPlatform::IsTvOS();
    target = mobile ? PrefKeys::TargetFPSOnMobile : PrefKeys::TargetFPS.defaultValue;
    engine::PlayerPrefs::SetInt(PrefKeys::TargetFPS.key, target);
    PlayerPrefsManager::SavePlayerPrefs();
  }
  engine::Application::SetTargetFrameRate(target);
}

void FpsManager::OnDestroy() {
  // Another instance may have taken Global over since, so only the current holder clears it.
  if (Global.get() == this) Global = nullptr;
}

void FpsManager::ToggleFpsCounter() {
  if (!fpsCounter) return;
  engine::GameObject* counter = fpsCounter->gameObject();
  counter->SetActive(!counter->activeSelf());
}

bool FpsManager::CounterIsEnabled() {
  const FpsManager* manager = Global.get();
  // A missing manager or counter reads as off.
  return manager && manager->fpsCounter && manager->fpsCounter->gameObject()->activeSelf();
}

void FpsManager::SetTargetFps(int newTarget) {
  engine::Application::SetTargetFrameRate(newTarget);
  engine::PlayerPrefs::SetInt(PrefKeys::TargetFPS.key, newTarget);
  PlayerPrefsManager::SavePlayerPrefs();
  engine::Log("Target framerate set to " + std::to_string(newTarget) + ".");
}

void FpsManager::DumpFields(engine::Fields& fields) const {
  fields.Add("targetFrameRate", engine::Application::targetFrameRate());
  fields.Add("counterIsEnabled", CounterIsEnabled());
}

}  // namespace game
