#pragma once

#include <vector>

#include "engine/input/InputDevice.h"

namespace engine {

// The gamepad package as game code sees it: the attached devices and the active one.
class InputManager {
 public:
  // In attach order; InputDevice::index() is the position here.
  static std::vector<InputDevice*> Devices();
  static int DeviceCount();
  // The first attached pad until another one is used; null with no pad.
  static InputDevice* ActiveDevice();
};

}  // namespace engine
