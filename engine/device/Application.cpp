/*
 * Static accessors over the application part of the current engine's DeviceServices. The engine is
 * looked up again on each access, so no pointer to it is kept here. While there is none, getters
 * answer a fixed default or ask the process environment, and setters do nothing.
 */
#include "engine/device/Application.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/device/DeviceServices.h"

namespace engine {
namespace {

DeviceServices* Device() {
  Engine* e = Engine::Current();
  return e ? &e->device() : nullptr;
}

}  // namespace

SystemLanguage Application::systemLanguage() {
  return Device() ? Device()->application.systemLanguage : SystemLanguageFromEnvironment();
}

void Application::Quit() {
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

int Application::targetFrameRate() {
  return Device() ? Device()->application.targetFrameRate : -1;
}

void Application::SetTargetFrameRate(int fps) {
  // Zero and below all mean "no target".
  if (Device()) Device()->application.targetFrameRate = fps > 0 ? fps : -1;
}

RuntimePlatform Application::platform() {
  return Device() ? Device()->application.platform : RuntimePlatform::LinuxPlayer;
}

bool Application::isMobilePlatform() {
  return IsMobilePlatform(platform());
}

std::string Application::persistentDataPath() {
  return Device() ? Device()->persistentDataPath() : std::string();
}

bool Application::isFocused() {
  // With no engine the answer is true, the same as the default in ApplicationState.
  return !Device() || Device()->application.focused;
}

void Application::SetEnvironmentVariable(const std::string& name, const std::string& value) {
  if (Device()) Device()->application.environment[name] = value;
}

std::string Application::GetEnvironmentVariable(const std::string& name) {
  if (DeviceServices* d = Device()) {
    auto it = d->application.environment.find(name);
    // A stored value wins even when it is empty; only a name that was not stored goes on to
    // getenv.
    if (it != d->application.environment.end()) return it->second;
  }
  const char* value = std::getenv(name.c_str());
  // getenv returns null for an unset name, which must not reach the std::string constructor.
  return value ? value : "";
}

}  // namespace engine
