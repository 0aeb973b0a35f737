#pragma once

namespace engine {

enum class CursorLockMode {
  None,
  // Kept inside the game window.
  Confined,
};

// The mouse pointer over the game window.
class Cursor {
 public:
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool visible();
  static void SetVisible(bool visible);
};

}  // namespace engine
