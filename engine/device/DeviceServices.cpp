/*
 * Fills the device record from the engine's configuration and the environment, then resolves the
 * data folder on demand and passes focus changes on to the engine.
 */
#include "engine/device/DeviceServices.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/storage/PersistentFiles.h"

namespace engine {
namespace {

// What a headless display offers (chosen: the common desktop modes).
constexpr Resolution kHeadlessModes[] = {
    {640, 480, 60},  {800, 600, 60},  {1024, 768, 60},  {1280, 720, 60},
    {1366, 768, 60}, {1600, 900, 60}, {1920, 1080, 60},
};

}  // namespace

DeviceServices::DeviceServices(Engine& engine) : engine_(engine) {
  screen.width = engine.config().screenWidth;
  screen.height = engine.config().screenHeight;
  screen.resolutions.assign(std::begin(kHeadlessModes), std::end(kHeadlessModes));
  Resolution current{screen.width, screen.height, 60};
  // Keeps the configured size among the listed modes: 1280x720 is already there, while 1000x700 is
  // added and sorted in between 800x600 and 1024x768.
  if (std::find(screen.resolutions.begin(), screen.resolutions.end(), current) ==
      screen.resolutions.end()) {
    screen.resolutions.push_back(current);
    std::sort(screen.resolutions.begin(), screen.resolutions.end(),
              [](const Resolution& a, const Resolution& b) {
                // Fewer pixels first; the width decides between modes of equal area, so their
                // order is fixed.
                return a.width * a.height < b.width * b.height ||
                       (a.width * a.height == b.width * b.height && a.width < b.width);
              });
  }
  application.systemLanguage = SystemLanguageFromEnvironment();
}

const std::string& DeviceServices::persistentDataPath() {
  if (!persistentDataPath_)
    persistentDataPath_ = ResolvePersistentDataPath(engine_.config().dataDir);
  return *persistentDataPath_;
}

void DeviceServices::NotifyFocus(bool focused) {
  // A repeated report ends here, so the engine hears only of changes. The new state is stored
  // before the engine is told, so whatever the notification runs already reads it.
  if (application.focused == focused) return;
  application.focused = focused;
  engine_.NotifyApplicationFocus(focused);
}

void DeviceServices::RecordServiceCall(std::string call, std::string id, double value) {
  serviceCalls.push_back({std::move(call), std::move(id), value});
}

}  // namespace engine
