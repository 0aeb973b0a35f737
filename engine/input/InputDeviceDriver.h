#pragma once

namespace engine {

// The platform side of one gamepad: what the device needs to reach the hardware. Virtual
// pads have none.
class InputDeviceDriver {
 public:
  virtual ~InputDeviceDriver() = default;
  // Drives the pad's motors at intensity 0..1 until told otherwise.
  virtual void Rumble(float intensity) = 0;
};

}  // namespace engine
