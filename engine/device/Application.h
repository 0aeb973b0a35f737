#pragma once

#include <string>

#include "engine/device/RuntimePlatform.h"
#include "engine/device/SystemLanguage.h"

namespace engine {

class Application {
 public:
  // From the locale the game was started with.
  static SystemLanguage systemLanguage();
  // Ends the loop once the current frame is done.
  static void Quit();
  // Frames per second the loop aims for; -1 means as fast as vertical sync allows.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  // The folder every save and settings file lives in.
  static std::string persistentDataPath();
  static bool isFocused();
  // The environment switches the game sets for its own libraries. They are kept by the engine
  // and read back here, falling back to the process environment; the real process
  // environment is never changed.
  static void SetEnvironmentVariable(const std::string& name, const std::string& value);
  static std::string GetEnvironmentVariable(const std::string& name);
};

}  // namespace engine
