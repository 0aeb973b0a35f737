#pragma once

#include <vector>

#include "engine/device/Resolution.h"

namespace engine {

// Values for Screen::SetSleepTimeout besides a number of seconds.
namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// The game's screen: the window in the SDL backend, a fixed size when headless.
class Screen {
 public:
  static int width();
  static int height();
  // Modes of the display, smallest first.
  static std::vector<Resolution> resolutions();
  static Resolution currentResolution();
  // Takes effect at once for width() and height(); the window follows before the next frame.
  static void SetResolution(int width, int height, bool fullScreen);
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
  static float dpi();
};

}  // namespace engine
