/*
 * Turns reported values into a held state with press and release edges, which stay set until the
 * owning device clears them at its next frame.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputControl::SetRaw(float raw) {
  if (!std::isfinite(raw)) raw = 0.0f;
  raw_ = raw;
  value_ = IsAxisControl(type_) ? std::clamp(raw, -1.0f, 1.0f) : std::clamp(raw, 0.0f, 1.0f);
}

void InputControl::Refresh() {
  float amount = IsAxisControl(type_) ? std::fabs(value_) : value_;
  SetHeld(amount > threshold_);
}

void InputControl::SetHeld(bool held) {
  // Values 0, 1, 0 applied in one frame set both edges and end not held.
  if (held && !held_) pressed_ = true;
  if (!held && held_) released_ = true;
  held_ = held;
}

}  // namespace engine
