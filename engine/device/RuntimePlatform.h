#pragma once

#include <string_view>

namespace engine {

// The platform the game runs on. This build is a Linux player; tests and switches may claim
// another to exercise the game's platform paths.
enum class RuntimePlatform {
  LinuxPlayer,
  WindowsPlayer,
  OSXPlayer,
  Android,
  IPhonePlayer,
  tvOS,
  WebGLPlayer,
  Switch,
  PS4,
  XboxOne,
  WiiU,
};

inline bool IsMobilePlatform(RuntimePlatform p) {
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

}  // namespace engine
