#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlType.h"
#include "engine/input/InputDeviceDriver.h"

namespace engine {

// One attached gamepad with the controls it has. Keep it as Ref<InputDevice> across frames: a
// detached pad is destroyed at once and the handle reads null.
class InputDevice final : public Object {
 public:
  InputDevice(std::string name, const std::vector<InputControlType>& controls,
              std::unique_ptr<InputDeviceDriver> driver = nullptr);
  ~InputDevice() override;

  const std::string& name() const { return name_; }
  // Position in InputManager::Devices().
  int index() const { return index_; }

  // A control the device lacks reads released and zero.
  InputControl& GetControl(InputControlType type);
  const InputControl& GetControl(InputControlType type) const;
  bool HasControl(InputControlType type) const;
  InputControl& AnyButton() { return GetControl(InputControlType::AnyButton); }
  // Whether any control went down this frame: what makes a pad the active one.
  bool WasUsedThisFrame() const { return usedThisFrame_; }

  // Rumble for the whole pad; the intensity is held to 0..1.
  void Vibrate(float intensity);
  float vibration() const { return vibration_; }
  // Every change of the rumble intensity, oldest first (tests read it).
  const std::vector<float>& vibrationChanges() const { return vibrationChanges_; }

  // The platform's handle on the pad; null for a virtual pad.
  InputDeviceDriver* driver() const { return driver_.get(); }

  // Platform and test side: a value the pad reported, used from the start of the next frame.
  // Setting one direction of a stick sets that half of the stick's axis.
  void Submit(InputControlType type, float rawValue);
  void BeginFrame();

 private:
  friend class Gamepads;

  struct Slot {
    bool present = false;
    InputControl control;
  };
  Slot& slot(InputControlType type) { return slots_[static_cast<size_t>(type)]; }
  const Slot& slot(InputControlType type) const { return slots_[static_cast<size_t>(type)]; }
  void Include(InputControlType type);
  void Apply(InputControlType type, float rawValue);
  void RefreshStick(InputControlType x, InputControlType y);
  void RefreshAnyButton(bool heldAtStart);

  std::string name_;
  int index_ = 0;
  std::array<Slot, kInputControlTypeCount> slots_;
  // Answered for controls the device lacks; never fed.
  InputControl absent_;
  std::vector<std::pair<InputControlType, float>> pending_;
  bool usedThisFrame_ = false;

  float vibration_ = 0.0f;
  std::vector<float> vibrationChanges_;
  std::unique_ptr<InputDeviceDriver> driver_;
};

}  // namespace engine
