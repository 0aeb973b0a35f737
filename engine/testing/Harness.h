#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

struct HarnessOptions {
  uint32_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  double frameLength = 1.0 / 60.0;
  // Registers scenes and templates (the game passes its content here).
  std::function<void(Engine&)> content;
  // Log lines go to stderr too (off: tests read the log instead).
  bool echoLog = false;
  // Log lines are kept for LogContains and LogCount (off: the game's own way, for long runs
  // that measure what the game holds).
  bool keepLog = true;
  // The sounds played are kept for AudioSystem::records (off: as the game runs).
  bool keepSoundRecords = true;
  // Run in this existing data folder and leave it in place afterwards, so a test can start
  // the game a second time over what the first run stored; empty: a fresh temporary folder,
  // removed at the end.
  std::string dataDir;
  // Developer-console lines for the game's console, as the --console switch gives them.
  std::string console;
  // Makes the backend to run on (a real window, for benchmarks of drawing); unset: headless.
  std::function<std::unique_ptr<Backend>()> backend;
  // Platform marker tags, as the --platform switch gives them.
  std::vector<std::string> platformMarkers;
};

// A headless engine for tests: a fresh temporary data folder, a seeded random stream, a fixed
// frame length and a pinned wall clock. Scenes are stepped frame by frame; keys are pressed
// and released between frames.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Engine& engine() { return *engine_; }
  const std::string& dataDir() const { return dataDir_; }

  // Builds the scene at once (no frame is run).
  void StartScene(std::string_view name);
  void Step(int frames = 1);
  void StepSeconds(float seconds);

  // Key events take effect at the start of the next frame.
  void KeyDown(int code);
  void KeyUp(int code);
  bool KeyDown(std::string_view name);
  bool KeyUp(std::string_view name);
  // Down for one frame, then up at the next.
  void TapKey(int code);

  void SetWallClock(int64_t unixSeconds);

  GameObject* Find(std::string_view path) const;
  bool LogContains(std::string_view text) const;
  size_t LogCount(std::string_view text) const;

 private:
  std::string dataDir_;
  bool ownsDataDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
