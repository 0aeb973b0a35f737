#include "game/core/saves/PlayerPrefsManager.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

engine::Ref<PlayerPrefsManager> PlayerPrefsManager::Global;

void PlayerPrefsManager::Awake() {
  Global = this;
}

bool PlayerPrefsManager::SavePlayerPrefs() {
  if (!engine::PlayerPrefs::Bound()) {
    // Said once: every preference change asks for a save.
    static bool told = false;
    if (!told) engine::LogWarning("PlayerPrefsManager: no preference store; nothing is saved.");
    told = true;
    return false;
  }
  // A failed write has been logged by the store with its reason.
  return engine::PlayerPrefs::Save();
}

int32_t PlayerPrefsManager::GetInt(const PrefKeys::IntPref& pref) {
  return engine::PlayerPrefs::GetInt(pref.key, pref.defaultValue);
}

bool PlayerPrefsManager::SetDefaultIfAbsent(const PrefKeys::IntPref& pref) {
  if (engine::PlayerPrefs::HasKey(pref.key)) return false;
  engine::PlayerPrefs::SetInt(pref.key, pref.defaultValue);
  return engine::PlayerPrefs::HasKey(pref.key);
}

}  // namespace game
