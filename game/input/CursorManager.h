#pragma once

namespace game {

// The mouse cursor's lock to the window and its visibility.
class CursorManager {
 public:
  // Confines the cursor to the window when asked and the settings allow it, else frees it.
  // The cursor stays hidden while the setting is on, whatever is asked.
  static void LockCursorToWindow(bool lockCursor);
};

}  // namespace game
