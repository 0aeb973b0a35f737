/*
 * Keeps the attached pads in attach order and decides which one is active. Attach and Detach both
 * renumber the pads, so each index matches the pad's place in the list. The list owns the pads,
 * and raw pointers handed out last only until Detach. Once a frame BeginFrame has the pads build
 * their states, then may move the active pointer to one that was used.
 */
#include "engine/input/Gamepads.h"

#include <algorithm>

namespace engine {

Gamepads::Gamepads() = default;
Gamepads::~Gamepads() = default;

// Each stick is named by its two axes; InputDevice adds the four directions when it is built from
// this list.
const std::vector<InputControlType>& Gamepads::StandardControls() {
  using T = InputControlType;
  static const std::vector<InputControlType> controls = {
      T::LeftStickX,  T::LeftStickY,  T::LeftStickButton,
      T::RightStickX, T::RightStickY, T::RightStickButton,
      T::DPadUp,      T::DPadDown,    T::DPadLeft,
      T::DPadRight,   T::LeftTrigger, T::RightTrigger,
      T::LeftBumper,  T::RightBumper, T::Action1,
      T::Action2,     T::Action3,     T::Action4,
      T::Back,        T::Start,       T::Select,
      T::Options,     T::Pause,       T::Menu,
      T::Share,       T::View,
  };
  return controls;
}

InputDevice* Gamepads::Attach(std::string name, const std::vector<InputControlType>& controls,
                              std::unique_ptr<InputDeviceDriver> driver) {
  devices_.push_back(std::make_unique<InputDevice>(std::move(name), controls, std::move(driver)));
  InputDevice* device = devices_.back().get();
  Reindex();
  if (!active_) active_ = device;
  return device;
}

// A pointer that is not in the list, null included, changes nothing. When the active pad goes, the
// oldest one left takes over, or none.
void Gamepads::Detach(InputDevice* device) {
  auto it = std::find_if(devices_.begin(), devices_.end(),
                         [&](const std::unique_ptr<InputDevice>& d) { return d.get() == device; });
  if (it == devices_.end()) return;
  // Stop the motors before the pad goes, in case it comes back.
  device->Vibrate(0.0f);
  devices_.erase(it);
  Reindex();
  if (active_ == device) active_ = devices_.empty() ? nullptr : devices_.front().get();
}

void Gamepads::BeginFrame() {
  for (auto& d : devices_) d->BeginFrame();
  // A separate pass, because it stops at the first used pad: with pads 0 and 2 both used, 0
  // becomes active. With none used, the active one stays.
  for (auto& d : devices_) {
    if (d->WasUsedThisFrame()) {
      active_ = d.get();
      break;
    }
  }
}

std::vector<InputDevice*> Gamepads::devices() const {
  std::vector<InputDevice*> out;
  out.reserve(devices_.size());
  for (const auto& d : devices_) out.push_back(d.get());
  return out;
}

std::vector<std::string> Gamepads::names() const {
  std::vector<std::string> out;
  out.reserve(devices_.size());
  for (const auto& d : devices_) out.push_back(d->name());
  return out;
}

void Gamepads::Reindex() {
  for (size_t i = 0; i < devices_.size(); ++i) devices_[i]->index_ = static_cast<int>(i);
}

}  // namespace engine
