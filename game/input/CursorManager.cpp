/*
 * Turns the caller's request and the saved setting into a lock mode and a visibility: confining
 * needs both, while visibility follows the setting alone, so a false request with the setting on
 * leaves the cursor free but hidden.
 */
#include "game/input/CursorManager.h"

#include "engine/device/Cursor.h"
#include "game/core/saves/SavedSettings.h"
#include "game/core/saves/SettingsManager.h"

namespace game {

void CursorManager::LockCursorToWindow(bool lockCursor) {
  // Without a settings service the setting is at its default.
  const SettingsManager* settings = SettingsManager::Global.get();
  const bool lockSetting =
      settings ? settings->savedSettings.lockCursorToWindow : SavedSettings().lockCursorToWindow;
  engine::Cursor::SetLockState(lockCursor && lockSetting ? engine::CursorLockMode::Confined
                                                         : engine::CursorLockMode::None);
  engine::Cursor::SetVisible(!lockSetting);
}

}  // namespace game
