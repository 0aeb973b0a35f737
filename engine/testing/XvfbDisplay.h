#pragma once

#include <sys/types.h>

#include <string>

namespace engine::testing {

// An X server of our own, on the first free display number (Xvfb picks it: -displayfd), for
// tests and benchmarks that open a real window. display() is empty where Xvfb is not installed
// or did not start.
class XvfbDisplay {
 public:
  // The screen's size and depth as Xvfb takes it, "1280x720x24".
  explicit XvfbDisplay(const std::string& screen = "1280x720x24");
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Mesa frees its OpenGL driver's memory by unloading the driver when the window goes; the
// sanitizer would then see that memory as lost. Keeping the driver loaded leaves it reachable.
void KeepGlDriversLoaded();

}  // namespace engine::testing
