/*
 * Holds one slot per control type and turns the values a pad reports into frame states. Submit
 * only queues; BeginFrame clears the old edges, checks the thresholds again, applies the queue in
 * order, then works out AnyButton and whether the pad was used. For a stick the axes are the
 * source: a report for a direction is turned into one for its axis, and the four directions are
 * rebuilt from the axes.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Stick {
  InputControlType x, y, up, down, left, right;
};

constexpr Stick kSticks[] = {
    {InputControlType::LeftStickX, InputControlType::LeftStickY, InputControlType::LeftStickUp,
     InputControlType::LeftStickDown, InputControlType::LeftStickLeft,
     InputControlType::LeftStickRight},
    {InputControlType::RightStickX, InputControlType::RightStickY, InputControlType::RightStickUp,
     InputControlType::RightStickDown, InputControlType::RightStickLeft,
     InputControlType::RightStickRight},
};

// Null for anything but an axis or direction of a stick; the stick buttons are not part of it.
const Stick* StickOf(InputControlType type) {
  for (const Stick& s : kSticks) {
    if (type == s.x || type == s.y || type == s.up || type == s.down || type == s.left ||
        type == s.right) {
      return &s;
    }
  }
  return nullptr;
}

}  // namespace

InputDevice::InputDevice(std::string name, const std::vector<InputControlType>& controls,
                         std::unique_ptr<InputDeviceDriver> driver)
    : name_(std::move(name)), driver_(std::move(driver)) {
  for (int i = 0; i < kInputControlTypeCount; ++i) {
    slots_[static_cast<size_t>(i)].control = InputControl(static_cast<InputControlType>(i));
  }
  for (InputControlType type : controls) Include(type);
  Include(InputControlType::AnyButton);
}

InputDevice::~InputDevice() = default;

// Naming one part of a stick brings in all six, since the axes and directions are kept in step.
void InputDevice::Include(InputControlType type) {
  if (type == InputControlType::None || type == InputControlType::Count) return;
  if (const Stick* s = StickOf(type)) {
    for (InputControlType t : {s->x, s->y, s->up, s->down, s->left, s->right}) {
      slot(t).present = true;
    }
    return;
  }
  slot(type).present = true;
}

InputControl& InputDevice::GetControl(InputControlType type) {
  int i = static_cast<int>(type);
  // Zero is None, so it is turned away along with values outside the enum before the array is
  // indexed.
  if (i <= 0 || i >= kInputControlTypeCount || !slot(type).present) return absent_;
  return slot(type).control;
}

const InputControl& InputDevice::GetControl(InputControlType type) const {
  int i = static_cast<int>(type);
  if (i <= 0 || i >= kInputControlTypeCount || !slot(type).present) return absent_;
  return slot(type).control;
}

bool InputDevice::HasControl(InputControlType type) const {
  int i = static_cast<int>(type);
  return i > 0 && i < kInputControlTypeCount && slot(type).present;
}

// A non-finite intensity stops the motors. The driver and the change list hear only of real
// changes: 1.0 followed by 1.7 is clamped to the same 1.0 and sends nothing.
void InputDevice::Vibrate(float intensity) {
  float clamped = std::isfinite(intensity) ? std::clamp(intensity, 0.0f, 1.0f) : 0.0f;
  if (clamped == vibration_) return;
  vibration_ = clamped;
  vibrationChanges_.push_back(clamped);
  if (driver_) driver_->Rumble(clamped);
}

// AnyButton is worked out from the other controls, so a report for it is dropped, as is one for a
// control the pad lacks.
void InputDevice::Submit(InputControlType type, float rawValue) {
  if (HasControl(type) && type != InputControlType::AnyButton) pending_.push_back({type, rawValue});
}

void InputDevice::BeginFrame() {
  // Read before RefreshAnyButton overwrites it, because the release edge is judged against this.
  bool anyHeldAtStart = slot(InputControlType::AnyButton).control.IsPressed();
  for (Slot& s : slots_) s.control.ClearEdges();
  // A threshold changed during the last frame counts from now.
  for (Slot& s : slots_) {
    if (s.present && s.control.type() != InputControlType::AnyButton) s.control.Refresh();
  }
  for (const auto& [type, value] : pending_) Apply(type, value);
  pending_.clear();
  RefreshAnyButton(anyHeldAtStart);

  usedThisFrame_ = false;
  for (const Slot& s : slots_) {
    if (s.present && s.control.type() != InputControlType::AnyButton && s.control.WasPressed()) {
      usedThisFrame_ = true;
    }
  }
}

void InputDevice::Apply(InputControlType type, float rawValue) {
  if (const Stick* s = StickOf(type); s && type != s->x && type != s->y) {
    // A direction sets its half of the axis; releasing it only clears that half.
    bool positive = type == s->up || type == s->right;
    InputControlType axis = (type == s->up || type == s->down) ? s->y : s->x;
    float current = slot(axis).control.RawValue();
    // LeftStickLeft at 0.6 sets X to -0.6. With Y at 0.8, a zero for LeftStickDown leaves Y alone,
    // as Y is not negative, while a zero for LeftStickUp clears it.
    if (rawValue > 0.0f) {
      Apply(axis, positive ? rawValue : -rawValue);
    } else if (positive ? current > 0.0f : current < 0.0f) {
      Apply(axis, 0.0f);
    }
    return;
  }
  InputControl& c = slot(type).control;
  c.SetRaw(rawValue);
  c.Refresh();
  if (const Stick* s = StickOf(type)) RefreshStick(s->x, s->y);
}

// Each direction is the positive part of its half of the axis: X at -0.6 gives left 0.6 and right
// 0.
void InputDevice::RefreshStick(InputControlType x, InputControlType y) {
  const Stick* s = StickOf(x);
  float xv = slot(x).control.RawValue();
  float yv = slot(y).control.RawValue();
  auto set = [&](InputControlType t, float v) {
    InputControl& c = slot(t).control;
    c.SetRaw(std::max(0.0f, v));
    c.Refresh();
  };
  set(s->up, yv);
  set(s->down, -yv);
  set(s->left, -xv);
  set(s->right, xv);
}

void InputDevice::RefreshAnyButton(bool heldAtStart) {
  bool held = false;
  bool pressed = false;
  for (const Slot& s : slots_) {
    if (!s.present || !IsButtonControl(s.control.type())) continue;
    held = held || s.control.IsPressed();
    pressed = pressed || s.control.WasPressed();
  }
  InputControl& any = slot(InputControlType::AnyButton).control;
  any.SetRaw(held ? 1.0f : 0.0f);
  any.held_ = held;
  // Any button going down counts, even while another is already held.
  any.pressed_ = pressed;
  // Letting go of one of two held buttons is no release; the last one must go up too.
  any.released_ = heldAtStart && !held;
}

}  // namespace engine
