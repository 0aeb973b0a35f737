#pragma once

#include <bitset>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepads.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// This frame's keyboard, mouse, touch and gamepad state, built from the backend's and the
// script's events at the start of each frame. Pressed and released last exactly one frame.
class InputState {
 public:
  // How far one pixel of mouse travel or one wheel notch moves the mouse axes (chosen, the
  // usual default sensitivity of engines of this kind).
  static constexpr float kMouseAxisSensitivity = 0.1f;

  // Events arrive between frames; BeginFrame turns them into this frame's state.
  void KeyDown(int code);
  void KeyUp(int code);
  void AddText(const std::string& text) { pendingText_ += text; }
  // Mouse buttons are the key codes Mouse0..Mouse6.
  void MouseButtonDown(int button);
  void MouseButtonUp(int button);
  // Pixels, origin at the bottom left.
  void SetMousePosition(Vector2 pixels) {
    pendingMouse_ = pixels;
    mousePending_ = true;
  }
  // Wheel notches: y up is positive.
  void AddMouseScroll(Vector2 notches) { pendingScroll_ += notches; }
  // A finger beginning, moving, ending or cancelled. A finger that begins and ends before
  // the same frame still shows Began for one frame and Ended the next.
  void SubmitTouch(int fingerId, TouchPhase phase, Vector2 pixels);
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  void SetGyroAttitude(Quaternion attitude) { gyroAttitude_ = attitude; }
  void SetGyroEnabled(bool enabled) { gyroEnabled_ = enabled; }
  Gamepads& gamepads() { return gamepads_; }
  const Gamepads& gamepads() const { return gamepads_; }

  void BeginFrame();
  // Every keyboard, mouse and touch query answers released until the next frame. Gamepads
  // are read directly and are not masked.
  void ResetInputAxes() { reset_ = true; }

  bool GetKey(int code) const;
  bool GetKeyDown(int code) const;
  bool GetKeyUp(int code) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  const std::string& inputString() const { return reset_ ? empty_ : text_; }

  Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0.0f}; }
  Vector2 mouseScrollDelta() const { return reset_ ? Vector2() : scroll_; }
  // "Mouse X", "Mouse Y" and "Mouse ScrollWheel"; an unknown name is logged once and reads 0.
  float GetAxis(std::string_view name) const;

  int touchCount() const { return reset_ ? 0 : static_cast<int>(touches_.size()); }
  // Out of range answers a default touch.
  Touch GetTouch(int index) const;
  bool touchSupported() const { return touchSupported_; }

  bool gyroEnabled() const { return gyroEnabled_; }
  // Identity while the gyroscope is off.
  Quaternion gyroAttitude() const { return gyroEnabled_ ? gyroAttitude_ : Quaternion(); }

 private:
  static bool Valid(int code) { return code >= 0 && code < KeyCode::Count; }
  void Apply(int code, bool down);
  void BuildTouches();

  struct Event {
    int code;
    bool down;
  };
  std::vector<Event> events_;
  std::bitset<KeyCode::Count> held_;
  std::bitset<KeyCode::Count> pressed_;
  std::bitset<KeyCode::Count> released_;
  // Return and keypad Enter both hold code 10; it is released when neither is held.
  int lineFeedHolders_ = 0;
  std::string pendingText_;
  std::string text_;
  std::string empty_;
  bool reset_ = false;

  // Mouse.
  Vector2 pendingMouse_;
  bool mousePending_ = false;
  Vector2 mouse_;
  Vector2 mouseDelta_;
  bool mouseKnown_ = false;
  Vector2 pendingScroll_;
  Vector2 scroll_;
  mutable std::set<std::string, std::less<>> unknownAxes_;

  // Touches.
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
  };
  std::vector<TouchEvent> touchEvents_;
  // Events of a finger that already changed phase this frame wait for the next one.
  std::vector<TouchEvent> touchCarry_;
  std::vector<Touch> touches_;
  bool touchSupported_ = false;

  Quaternion gyroAttitude_;
  bool gyroEnabled_ = false;

  Gamepads gamepads_;
};

}  // namespace engine
