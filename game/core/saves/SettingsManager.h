#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/saves/SavedSettings.h"

namespace game {

// The settings service of a scene: owns the settings record that the rest of the game reads
// and changes in place. Each scene that needs settings carries its own, which reads the file
// again; a second one in the same scene removes itself.
class SettingsManager : public engine::Behaviour {
  ENGINE_COMPONENT(SettingsManager)

 public:
  static engine::Ref<SettingsManager> Global;

  SavedSettings savedSettings;

  void Awake() override;

  // Writes savedSettings to the settings file.
  void SaveSettings();
};

}  // namespace game
