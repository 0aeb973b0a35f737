/*
 * Answers from the gamepad list of the current engine, asked for on each call; with no current
 * engine there are no devices and no active one.
 */
#include "engine/input/InputManager.h"

#include "engine/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

std::vector<InputDevice*> InputManager::Devices() {
  Engine* e = Engine::Current();
  return e ? e->input().gamepads().devices() : std::vector<InputDevice*>();
}

int InputManager::DeviceCount() {
  Engine* e = Engine::Current();
  return e ? e->input().gamepads().count() : 0;
}

InputDevice* InputManager::ActiveDevice() {
  Engine* e = Engine::Current();
  return e ? e->input().gamepads().active() : nullptr;
}

}  // namespace engine
