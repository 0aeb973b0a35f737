#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/device/Cursor.h"
#include "engine/device/PlatformServices.h"
#include "engine/device/Resolution.h"
#include "engine/device/RuntimePlatform.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemLanguage.h"

namespace engine {

class Engine;

// The engine's record of the device: screen, quality, cursor, application and platform
// services. The facades (Screen, Cursor, Application ...) read and write it; the SDL backend
// applies it to the window; tests set it directly.
class DeviceServices final : public EngineModule {
 public:
  // Headless screens report this density (chosen: the common desktop default).
  static constexpr float kDefaultDpi = 96.0f;

  struct ScreenState {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    // Seconds, or SleepTimeout::NeverSleep / SystemSetting.
    int sleepTimeout = SleepTimeout::SystemSetting;
    float dpi = kDefaultDpi;
    std::vector<Resolution> resolutions;
    // Every SetResolution call, oldest first.
    std::vector<Resolution> resolutionRequests;
    // Set by SetResolution and full-screen changes until the window owner applies them.
    bool windowChangePending = false;
    // Whether resolutions and dpi come from a real display yet.
    bool displayQueried = false;
  };
  struct QualityState {
    int antiAliasing = 0;
    int vSyncCount = 1;
  };
  struct CursorState {
    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
  };
  struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    int targetFrameRate = -1;
    bool focused = true;
    std::map<std::string, std::string> environment;
  };

  explicit DeviceServices(Engine& engine);

  // Resolved on first use: the engine's data folder switch, else the usual places.
  const std::string& persistentDataPath();
  // The window gained or lost focus: recorded and told to every behaviour.
  void NotifyFocus(bool focused);
  void RecordServiceCall(std::string call, std::string id, double value = 0.0);

  ScreenState screen;
  QualityState quality;
  CursorState cursor;
  ApplicationState application;
  std::vector<PlatformServiceCall> serviceCalls;

 private:
  Engine& engine_;
  std::optional<std::string> persistentDataPath_;
};

}  // namespace engine
