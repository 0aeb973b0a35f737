#include "engine/Engine.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

Engine* gCurrent = nullptr;

}  // namespace

Engine* Engine::Current() {
  return gCurrent;
}

Engine::Engine(EngineConfig config, std::unique_ptr<Backend> backend)
    : config_(std::move(config)),
      backend_(std::move(backend)),
      random_(config_.seed),
      consoleLines_(config_.consoleLines) {
  if (!backend_) backend_ = std::make_unique<HeadlessBackend>(config_.frameLength);
  previous_ = gCurrent;
  gCurrent = this;
  physics_ = AddModule(std::make_unique<PhysicsWorld>(*this));
  audio_ = AddModule(std::make_unique<AudioSystem>(*this));
  device_ = AddModule(std::make_unique<DeviceServices>(*this));
  render_ = AddModule(std::make_unique<RenderWorld>(*this));
  // Preferences are read once at start-up and written only by PlayerPrefs::Save().
  dataPath_ = ResolvePersistentDataPath(config_.dataDir);
  folderLock_ = std::make_unique<DataFolderLock>(dataPath_);
  if (folderLock_->held()) {
    // No other live game writes here, so a temporary file is what a crash left behind.
    Files::RemoveLeftoverTemporaryFiles(dataPath_);
  } else {
    LogWarning("The data folder " + dataPath_ +
               " is in use by another game that is running; this one runs without saving.");
  }
  prefs_ = std::make_unique<PrefsStore>(dataPath_);
  prefs_->Load();
  if (dataFolderInUse()) prefs_->LeaveTheFileAlone();
  PlayerPrefs::Bind(prefs_.get());
}

bool Engine::dataFolderInUse() const {
  return !folderLock_->held();
}

Engine::~Engine() {
  // The loop has ended (quit, --frames or a test's end): the game hears it before teardown.
  for (Behaviour* b : world_.AllBehaviours()) {
    if (b->isActiveAndEnabled()) b->OnApplicationQuit();
  }
  // No save asked for is lost, and its outcome is told while the game that asked still stands.
  Files::FinishPendingWrites();
  world_.ClearAll();
  modules_.clear();
  // And what the objects asked for as they were taken apart.
  Files::FinishPendingWrites();
  if (PlayerPrefs::Bound() == prefs_.get()) PlayerPrefs::Bind(nullptr);
  gCurrent = previous_;
}

void Engine::StartScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= scenes_.count()) {
    LogError("No scene with build index " + std::to_string(buildIndex) + " to start.");
    return;
  }
  LoadSceneNow(buildIndex);
}

void Engine::LoadSceneNow(int buildIndex) {
  // The scene that asked for a write hears how it went before it goes.
  Files::FinishPendingWrites();
  world_.SetClock(time_.time);
  world_.ClearScene();
  time_.levelLoadTime = time_.time;
  scenes_.SetActive(buildIndex);
  world_.BeginDeferredLifecycle();
  scenes_.builder(buildIndex)();
  world_.EndDeferredLifecycle();
  for (Behaviour* b : world_.AllBehaviours()) {
    if (b->isActiveAndEnabled()) b->OnLevelWasLoaded(buildIndex);
  }
}

void Engine::Frame() {
  // 1. Input.
  backend_->PumpEvents(*this);
  if (script_) script_->Deliver(time_.frameCount, input_);
  input_.BeginFrame();

  double real = backend_->FrameSeconds();
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  time_.realtimeSinceStartup += real;
  time_.deltaTime = std::min(real, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  invokes_.SetNow(time_.time);
  world_.SetClock(time_.time);
  for (auto& m : modules_) m->BeginFrame();

  // 2. Pending Starts.
  world_.RunPendingStarts();

  // 3. Fixed steps while the scaled-time accumulator allows.
  time_.accumulator = std::min(time_.accumulator + time_.deltaTime, time_.maximumDeltaTime);
  // A hair of slack so that float sums of 0.02 don't lose a step to rounding.
  constexpr double kSlack = 1e-9;
  while (time_.timeScale > 0.0 && time_.accumulator + kSlack >= time_.fixedDeltaTime) {
    time_.accumulator -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    world_.RunFixedUpdate();
    for (auto& m : modules_) m->FixedStep(static_cast<float>(time_.fixedDeltaTime));
    time_.inFixedStep = false;
  }

  // 4. Starts of behaviours made during the fixed steps, then Update.
  world_.RunPendingStarts();
  world_.RunUpdate();

  // 5. Due invokes.
  invokes_.Dispatch(time_.time);

  // 6. LateUpdate.
  world_.RunLateUpdate();

  // 7. Visibility and drawing.
  for (auto& m : modules_) m->AfterLateUpdate();
  backend_->Present(*this);

  // 8. End-of-frame destruction, then a scene load asked for during the frame.
  world_.ProcessDestroyed(time_.time);
  if (std::optional<int> load = scenes_.TakePendingLoad()) LoadSceneNow(*load);
  for (auto& m : modules_) m->EndFrame();

  // 9. The outcomes of file writes that landed meanwhile.
  Files::ReportFinishedWrites();
}

void Engine::RunFrames(long long count) {
  for (long long i = 0; i < count && !quitRequested_; ++i) Frame();
}

void Engine::NotifyApplicationPause(bool paused) {
  for (Behaviour* b : world_.AllBehaviours()) {
    if (b->isActiveAndEnabled()) b->OnApplicationPause(paused);
  }
}

void Engine::NotifyApplicationFocus(bool focused) {
  for (Behaviour* b : world_.AllBehaviours()) {
    if (b->isActiveAndEnabled()) b->OnApplicationFocus(focused);
  }
}

}  // namespace engine
