#pragma once

#include "engine/input/InputControlType.h"

namespace engine {

// One control of a gamepad: a button, a trigger, a stick axis or one direction of a stick.
// Its pressed, held and released states are built at the start of each frame from the value
// the pad reported, so they hold still for the whole frame.
class InputControl {
 public:
  // Sticks and triggers count as pressed past half way unless the game says otherwise.
  static constexpr float kDefaultStateThreshold = 0.5f;

  InputControl() = default;
  explicit InputControl(InputControlType type) : type_(type) {}

  InputControlType type() const { return type_; }

  bool IsPressed() const { return held_; }
  bool WasPressed() const { return pressed_; }
  bool WasReleased() const { return released_; }
  // The reported value held to the control's range (0..1, or -1..1 for an axis).
  float Value() const { return value_; }
  // The value exactly as the pad reported it.
  float RawValue() const { return raw_; }

  // The value past which the control counts as pressed (by magnitude for an axis). A change
  // takes effect at the start of the next frame.
  float stateThreshold() const { return threshold_; }
  void SetStateThreshold(float threshold) { threshold_ = threshold; }

 private:
  friend class InputDevice;

  void ClearEdges() { pressed_ = released_ = false; }
  void SetRaw(float raw);
  // Re-reads the pressed state against the threshold and notes an edge when it changed.
  void Refresh();
  void SetHeld(bool held);

  InputControlType type_ = InputControlType::None;
  float raw_ = 0.0f;
  float value_ = 0.0f;
  float threshold_ = kDefaultStateThreshold;

  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

}  // namespace engine
