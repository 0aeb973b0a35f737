/*
 * Forwards the pointer's lock mode and visibility to the current engine's CursorState; with no
 * engine the getters answer that struct's defaults, unlocked and visible, and the setters do
 * nothing.
 */
#include "engine/device/Cursor.h"

#include "engine/Engine.h"
#include "engine/device/DeviceServices.h"

namespace engine {
namespace {

DeviceServices::CursorState* State() {
  Engine* e = Engine::Current();
  return e ? &e->device().cursor : nullptr;
}

}  // namespace

CursorLockMode Cursor::lockState() {
  return State() ? State()->lockState : CursorLockMode::None;
}

void Cursor::SetLockState(CursorLockMode mode) {
  if (State()) State()->lockState = mode;
}

bool Cursor::visible() {
  return !State() || State()->visible;
}

void Cursor::SetVisible(bool visible) {
  if (State()) State()->visible = visible;
}

}  // namespace engine
