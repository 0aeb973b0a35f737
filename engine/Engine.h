#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/EngineModule.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/RandomStream.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/TimeState.h"

namespace engine {

class DataFolderLock;
class PrefsStore;

class AudioSystem;
class DeviceServices;
class PhysicsWorld;
class RenderWorld;

struct EngineConfig {
  bool headless = true;
  uint32_t seed = 1;
  // Persistent data folder; empty means the default (ASHCRONDEL_DATA, XDG, home).
  std::string dataDir;
  int screenWidth = 1280;
  int screenHeight = 720;
  // Length of one headless frame.
  double frameLength = 1.0 / 60.0;
  // The developer-console lines given at start-up ("A;B", "N:A"), handed to the game once.
  std::string consoleLines;
  // Platform marker tags the game scene carries (--platform IS_ANDROID ...).
  std::vector<std::string> platformMarkers;
};

// The one engine instance: owns the world, clocks, scenes, templates, input and modules, and
// runs the frame loop. Static engine facades (Time, Input, Random ...) read Current().
class Engine {
 public:
  explicit Engine(EngineConfig config, std::unique_ptr<Backend> backend = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Builds the scene with build index 0 (or the given one) at once.
  void StartScene(int buildIndex = 0);
  // One whole frame of the loop.
  void Frame();
  // Runs frames until count frames ran or the application quits.
  void RunFrames(long long count);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void SetScript(ScriptedInput script) { script_ = std::move(script); }
  // The start-up console lines not run yet, for the console that asks; a console that goes
  // with its scene gives back what it has not run, so the lines outlive a scene reload and
  // none runs twice.
  std::string TakeConsoleLines() { return std::exchange(consoleLines_, std::string()); }
  void GiveBackConsoleLines(std::string lines) { consoleLines_ = std::move(lines); }
  // Sends application pause and focus notifications to every live behaviour.
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationFocus(bool focused);

  template <class M>
  M* AddModule(std::unique_ptr<M> module) {
    M* raw = module.get();
    modules_.push_back(std::move(module));
    return raw;
  }

  const EngineConfig& config() const { return config_; }
  World& world() { return world_; }
  TimeState& time() { return time_; }
  InvokeScheduler& invokes() { return invokes_; }
  SceneManager& scenes() { return scenes_; }
  Resources& resources() { return resources_; }
  RandomStream& random() { return random_; }
  InputState& input() { return input_; }
  Backend& backend() { return *backend_; }
  // The persistent data folder of this run, resolved once at start-up.
  const std::string& dataPath() const { return dataPath_; }
  // True when another running game held the data folder at start-up: this game then writes
  // and deletes nothing there, since it would race that game's saves.
  bool dataFolderInUse() const;
  AudioSystem& audio() { return *audio_; }
  DeviceServices& device() { return *device_; }
  PhysicsWorld& physics() { return *physics_; }
  RenderWorld& render() { return *render_; }

 private:
  void LoadSceneNow(int buildIndex);

  EngineConfig config_;
  std::unique_ptr<Backend> backend_;
  TimeState time_;
  RandomStream random_;
  InputState input_;
  std::optional<ScriptedInput> script_;
  std::string consoleLines_;
  InvokeScheduler invokes_;
  SceneManager scenes_;
  Resources resources_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::string dataPath_;
  std::unique_ptr<DataFolderLock> folderLock_;
  std::unique_ptr<PrefsStore> prefs_;
  AudioSystem* audio_ = nullptr;
  DeviceServices* device_ = nullptr;
  PhysicsWorld* physics_ = nullptr;
  RenderWorld* render_ = nullptr;
  // Declared last so objects go before the modules and registries they use.
  World world_;
  Engine* previous_ = nullptr;
  bool quitRequested_ = false;
};

}  // namespace engine
