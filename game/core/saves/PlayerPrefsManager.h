#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/saves/PrefKeys.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

// The one place that writes the stored preferences to disk; every change to them is followed
// by SavePlayerPrefs.
class PlayerPrefsManager : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerPrefsManager)

 public:
  static engine::Ref<PlayerPrefsManager> Global;

  // Held for the saving notice; nothing reads them.
  float realTimeLastSaved = 0.0f;
  engine::Ref<engine::ScreenTexture> diskIcon;
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenText> text;

  void Awake() override;

  // Flushes the preference store to disk; works without an instance. False when nothing was
  // written (the reason is logged).
  static bool SavePlayerPrefs();

  // The stored value, or the preference's default when it is absent.
  static int32_t GetInt(const PrefKeys::IntPref& pref);
  // Writes the default of a preference that is absent; true when it wrote one, so that the
  // caller knows to save.
  static bool SetDefaultIfAbsent(const PrefKeys::IntPref& pref);
};

}  // namespace game
