/*
 * Reads and writes the current engine's ScreenState. A change of size or full-screen mode shows in
 * the getters at once and raises windowChangePending, which tells the window's owner to follow.
 * With no engine the getters answer defaults and the setters do nothing.
 */
#include "engine/device/Screen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"

namespace engine {
namespace {

DeviceServices::ScreenState* State() {
  Engine* e = Engine::Current();
  return e ? &e->device().screen : nullptr;
}

}  // namespace

int Screen::width() {
  return State() ? State()->width : 0;
}
int Screen::height() {
  return State() ? State()->height : 0;
}

std::vector<Resolution> Screen::resolutions() {
  return State() ? State()->resolutions : std::vector<Resolution>();
}

Resolution Screen::currentResolution() {
  if (!State()) return {};
  // The rate is a fixed 60 and is not looked up in the list of modes.
  return {State()->width, State()->height, 60};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  DeviceServices::ScreenState* s = State();
  if (!s) return;
  // Checked before anything is stored, so a rejected call leaves the size, the mode, the request
  // list and the pending flag untouched.
  if (width <= 0 || height <= 0) {
    LogWarning("Screen resolution " + std::to_string(width) + "x" + std::to_string(height) +
               " ignored");
    return;
  }
  s->resolutionRequests.push_back({width, height, 60});
  s->width = width;
  s->height = height;
  s->fullScreen = fullScreen;
  s->windowChangePending = true;
}

bool Screen::fullScreen() {
  return State() && State()->fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
  DeviceServices::ScreenState* s = State();
  // Setting the mode it already has raises no window change, whereas SetResolution records and
  // raises one even for the same size.
  if (!s || s->fullScreen == fullScreen) return;
  s->fullScreen = fullScreen;
  s->windowChangePending = true;
}

int Screen::sleepTimeout() {
  return State() ? State()->sleepTimeout : SleepTimeout::SystemSetting;
}

void Screen::SetSleepTimeout(int timeout) {
  if (State()) State()->sleepTimeout = timeout;
}

float Screen::dpi() {
  return State() ? State()->dpi : DeviceServices::kDefaultDpi;
}

}  // namespace engine
