/*
 * Plugs a scripted gamepad into an engine. The constructor attaches a device to the engine's
 * gamepad list, and presses, releases and stick moves all pass through SetValue to that device.
 * The engine is held by reference, so it has to outlive the pad's use.
 */
#include "engine/testing/VirtualPad.h"

#include "engine/Engine.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputState.h"

namespace engine::testing {

VirtualPad::VirtualPad(Engine& engine, std::string name, std::vector<InputControlType> controls)
    : engine_(engine) {
  if (controls.empty()) controls = Gamepads::StandardControls();
  device_ = engine.input().gamepads().Attach(std::move(name), controls);
}

void VirtualPad::Press(InputControlType control) {
  SetValue(control, 1.0f);
}
void VirtualPad::Release(InputControlType control) {
  SetValue(control, 0.0f);
}

void VirtualPad::SetValue(InputControlType control, float value) {
  // After a detach the value is silently dropped, so a test may go on driving a pad it has pulled
  // out.
  if (InputDevice* d = device_.get()) d->Submit(control, value);
}

void VirtualPad::SetLeftStick(Vector2 value) {
  SetValue(InputControlType::LeftStickX, value.x);
  SetValue(InputControlType::LeftStickY, value.y);
}

void VirtualPad::SetRightStick(Vector2 value) {
  SetValue(InputControlType::RightStickX, value.x);
  SetValue(InputControlType::RightStickY, value.y);
}

void VirtualPad::Detach() {
  if (InputDevice* d = device_.get()) engine_.input().gamepads().Detach(d);
}

float VirtualPad::vibration() const {
  InputDevice* d = device_.get();
  return d ? d->vibration() : 0.0f;
}

}  // namespace engine::testing
