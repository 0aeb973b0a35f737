#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

InputState* State() {
  Engine* e = Engine::Current();
  return e ? &e->input() : nullptr;
}

}  // namespace

bool Input::GetKey(int code) { return State() && State()->GetKey(code); }
bool Input::GetKeyDown(int code) { return State() && State()->GetKeyDown(code); }
bool Input::GetKeyUp(int code) { return State() && State()->GetKeyUp(code); }
bool Input::anyKey() { return State() && State()->anyKey(); }
bool Input::anyKeyDown() { return State() && State()->anyKeyDown(); }
std::string Input::inputString() { return State() ? State()->inputString() : std::string(); }
void Input::ResetInputAxes() {
  if (State()) State()->ResetInputAxes();
}

}  // namespace engine
