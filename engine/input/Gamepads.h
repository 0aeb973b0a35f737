#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputControlType.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputDeviceDriver.h"

namespace engine {

// The attached gamepads of one engine, in the order they were attached, and the active one:
// the first attached until another is used.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // A pad with the controls of a common two-stick pad (no generic buttons or analogs).
  static const std::vector<InputControlType>& StandardControls();

  // Platform and test side. A pad is usable at once; its controls read from the next frame.
  InputDevice* Attach(std::string name, const std::vector<InputControlType>& controls,
                      std::unique_ptr<InputDeviceDriver> driver = nullptr);
  // Destroys the device: every Ref to it reads null from now on.
  void Detach(InputDevice* device);
  // Builds every pad's states for the frame and picks the active device.
  void BeginFrame();

  std::vector<InputDevice*> devices() const;
  int count() const { return static_cast<int>(devices_.size()); }
  InputDevice* active() const { return active_; }
  std::vector<std::string> names() const;

  // Whether the platform's pad support has been started (once per engine).
  bool platformStarted() const { return platformStarted_; }
  void MarkPlatformStarted() { platformStarted_ = true; }

 private:
  void Reindex();

  std::vector<std::unique_ptr<InputDevice>> devices_;
  InputDevice* active_ = nullptr;
  bool platformStarted_ = false;
};

}  // namespace engine
