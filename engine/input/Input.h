#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The running engine's keyboard, mouse, touch and joystick input, with the names game code
// expects. Gamepad controls are read through InputManager.
class Input {
 public:
  static bool GetKey(int code);
  static bool GetKeyDown(int code);
  static bool GetKeyUp(int code);
  static bool anyKey();
  static bool anyKeyDown();
  static std::string inputString();
  // Until the next frame every keyboard, mouse and touch query answers released and every
  // axis 0. Gamepads are not affected.
  static void ResetInputAxes();

  // Buttons 0 (left), 1 (right), 2 (middle), 3.. ; the same as key codes Mouse0 + button.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Pixels, origin at the bottom left of the screen.
  static Vector3 mousePosition();
  // Wheel notches this frame.
  static Vector2 mouseScrollDelta();
  // "Mouse X", "Mouse Y", "Mouse ScrollWheel".
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

  static int touchCount();
  static Touch GetTouch(int index);
  static bool touchSupported();

  // Display names of the attached gamepads, in attach order.
  static std::vector<std::string> GetJoystickNames();

  static bool gyroEnabled();
  static void SetGyroEnabled(bool enabled);
  static Quaternion gyroAttitude();
};

}  // namespace engine
