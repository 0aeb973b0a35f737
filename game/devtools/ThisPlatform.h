#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The platform queries of this build: every phone, console and set-top platform is off, and
// records are read and written as files on disk.
class ThisPlatform : public engine::Behaviour {
  ENGINE_COMPONENT(ThisPlatform)

 public:
  static constexpr bool IsCurvedIphone() { return false; }
  static constexpr bool IsWiiU() { return false; }
  static constexpr bool IsTvOS() { return false; }
  static constexpr bool IsIOS() { return false; }
  static constexpr bool IsXboxOne() { return false; }
  static constexpr bool StoresDataInDataClass() { return false; }
};

}  // namespace game
