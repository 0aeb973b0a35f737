#pragma once

namespace game {

// The target frame rate the player chose, applied at once and kept in the preferences.
class FpsManager {
 public:
  // -1 leaves the platform's own rate.
  static void SetTargetFps(int fps);
};

}  // namespace game
