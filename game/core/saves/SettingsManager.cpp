#include "game/core/saves/SettingsManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"

namespace game {
namespace {

// A static touch control this close to the screen's edge could not be reached; such a value
// comes from a layout saved before the control had a place.
constexpr float kSmallestStaticMovementPosition = 0.01f;

}  // namespace

engine::Ref<SettingsManager> SettingsManager::Global;

void SettingsManager::Awake() {
  if (Global && Global.get() != this) {
    Destroy(gameObject());
    return;
  }
  // A root object of the scene: it goes with the scene, whatever it was built under.
  transform()->SetParent(nullptr);
  Global = this;
  savedSettings = FileLoader::GetSavedSettings(DataLocation::Disk);

  // Written so that a position that is not a number is repaired too.
  if (!(savedSettings.mobileStaticMovementPositionX >= kSmallestStaticMovementPosition)) {
    savedSettings.mobileStaticMovementPositionX =
        SavedSettings::kDefaultMobileStaticMovementPositionX;
  }
  if (!(savedSettings.mobileStaticMovementPositionY >= kSmallestStaticMovementPosition)) {
    savedSettings.mobileStaticMovementPositionY =
        SavedSettings::kDefaultMobileStaticMovementPositionY;
  }
}

void SettingsManager::SaveSettings() {
  const std::string path = FileLoader::CurrentPath(FileLoader::SavedSettingsRecordPart);
  if (SaveLoad::SaveFile(path, ToValue(savedSettings))) {
    engine::Log("SavedSettings written to: " + path);
  } else {
    SaveLoad::TellNotWritten(path, "Failed to write SavedSettings.");
  }
}

}  // namespace game
