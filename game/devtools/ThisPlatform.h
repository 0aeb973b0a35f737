#pragma once

namespace game {

// The platform switches of this build: every console and set-top platform is off.
class ThisPlatform {
 public:
  static constexpr bool IsXboxOne() { return false; }
  static constexpr bool IsWiiU() { return false; }
  static constexpr bool IsTvOS() { return false; }
  static constexpr bool IsIOS() { return false; }
};

}  // namespace game
