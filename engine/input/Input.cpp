/*
 * Forwards each static query to the InputState of the current engine, looked up afresh on every
 * call, so no state is kept here. With no current engine the queries answer false, zero, empty or
 * a default-built value, and the setters do nothing. Mouse buttons take the same path as keys once
 * KeyCode has turned the button into a code.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// Null when no engine is current, so callers test it before use.
InputState* State() {
  Engine* e = Engine::Current();
  return e ? &e->input() : nullptr;
}

}  // namespace

bool Input::GetKey(int code) {
  return State() && State()->GetKey(code);
}
bool Input::GetKeyDown(int code) {
  return State() && State()->GetKeyDown(code);
}
bool Input::GetKeyUp(int code) {
  return State() && State()->GetKeyUp(code);
}
bool Input::anyKey() {
  return State() && State()->anyKey();
}
bool Input::anyKeyDown() {
  return State() && State()->anyKeyDown();
}
std::string Input::inputString() {
  return State() ? State()->inputString() : std::string();
}
void Input::ResetInputAxes() {
  if (State()) State()->ResetInputAxes();
}

// The three button queries go through the key queries, which also covers the case of no engine.
bool Input::GetMouseButton(int button) {
  return GetKey(KeyCode::MouseButton(button));
}
bool Input::GetMouseButtonDown(int button) {
  return GetKeyDown(KeyCode::MouseButton(button));
}
bool Input::GetMouseButtonUp(int button) {
  return GetKeyUp(KeyCode::MouseButton(button));
}
Vector3 Input::mousePosition() {
  return State() ? State()->mousePosition() : Vector3();
}
Vector2 Input::mouseScrollDelta() {
  return State() ? State()->mouseScrollDelta() : Vector2();
}
float Input::GetAxis(std::string_view name) {
  return State() ? State()->GetAxis(name) : 0.0f;
}

int Input::touchCount() {
  return State() ? State()->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
  return State() ? State()->GetTouch(index) : Touch{};
}
bool Input::touchSupported() {
  return State() && State()->touchSupported();
}

std::vector<std::string> Input::GetJoystickNames() {
  return State() ? State()->gamepads().names() : std::vector<std::string>();
}

bool Input::gyroEnabled() {
  return State() && State()->gyroEnabled();
}
void Input::SetGyroEnabled(bool enabled) {
  if (State()) State()->SetGyroEnabled(enabled);
}
Quaternion Input::gyroAttitude() {
  return State() ? State()->gyroAttitude() : Quaternion();
}

}  // namespace engine
