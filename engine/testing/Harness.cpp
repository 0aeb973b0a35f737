/*
 * Runs an engine inside a test, with a fixed wall clock, a data directory and input driven by
 * calls. The constructor sets up the log and configuration, builds the engine, pins the clock and
 * lets the caller add content; after that, time advances through the step methods. The log sink
 * and wall clock are shared by the whole process, so harnesses alive at the same time would
 * disturb each other.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/time/WallClock.h"

namespace engine::testing {
namespace {

std::string MakeTempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "ashcrondel-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  if (!mkdtemp(pattern.data()))
    return (std::filesystem::temp_directory_path() / "ashcrondel-test").string();
  return pattern;
}

// A fixed instant for the pinned wall clock: 2024-03-01 12:00:00 (chosen).
constexpr int64_t kDefaultWallClock = 1709294400;

}  // namespace

// An empty dataDir option means a fresh directory that the destructor removes; a directory given
// by the caller is left in place.
Harness::Harness(HarnessOptions options)
    : dataDir_(options.dataDir.empty() ? MakeTempDir() : options.dataDir),
      ownsDataDir_(options.dataDir.empty()) {
  LogSink::Get().Clear();
  LogSink::Get().SetEchoToStderr(options.echoLog);
  LogSink::Get().SetKeepLines(options.keepLog);
  EngineConfig config;
  std::unique_ptr<Backend> backend = options.backend ? options.backend() : nullptr;
  // Read before backend is moved into the engine below, after which it would be null in either
  // case.
  config.headless = backend == nullptr;
  config.seed = options.seed;
  config.dataDir = dataDir_;
  config.screenWidth = options.screenWidth;
  config.screenHeight = options.screenHeight;
  config.frameLength = options.frameLength;
  config.consoleLines = options.console;
  config.platformMarkers = options.platformMarkers;
  engine_ = std::make_unique<Engine>(config, std::move(backend));
  engine_->audio().SetKeepRecords(options.keepSoundRecords);
  WallClock::Set(kDefaultWallClock);
  if (options.content) options.content(*engine_);
}

Harness::~Harness() {
  // The engine goes first, while its data directory and the pinned clock still exist for its
  // teardown.
  engine_.reset();
  WallClock::Unset();
  if (ownsDataDir_) {
    // With an error code, a failed removal is ignored rather than thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  LogSink::Get().SetEchoToStderr(true);
  LogSink::Get().SetKeepLines(true);
}

void Harness::StartScene(std::string_view name) {
  std::optional<int> index = engine_->scenes().IndexOf(name);
  if (!index) {
    LogError("Harness: no scene named " + std::string(name));
    return;
  }
  engine_->StartScene(*index);
}

void Harness::Step(int frames) {
  engine_->RunFrames(frames);
}

void Harness::StepSeconds(float seconds) {
  // Rounds to the nearest frame, so a quotient just under 5 still runs 5 frames; less than half a
  // frame runs none.
  long long frames = std::llround(seconds / engine_->config().frameLength);
  engine_->RunFrames(frames);
}

void Harness::KeyDown(int code) {
  engine_->input().KeyDown(code);
}
void Harness::KeyUp(int code) {
  engine_->input().KeyUp(code);
}

// An unknown name presses nothing and returns false.
bool Harness::KeyDown(std::string_view name) {
  std::optional<int> code = KeyCode::FromName(name);
  if (code) KeyDown(*code);
  return code.has_value();
}

bool Harness::KeyUp(std::string_view name) {
  std::optional<int> code = KeyCode::FromName(name);
  if (code) KeyUp(*code);
  return code.has_value();
}

// The key is held while Step runs; no frame follows the release until the caller steps again.
void Harness::TapKey(int code) {
  KeyDown(code);
  Step();
  KeyUp(code);
}

void Harness::SetWallClock(int64_t unixSeconds) {
  WallClock::Set(unixSeconds);
}

GameObject* Harness::Find(std::string_view path) const {
  return GameObject::Find(path);
}

bool Harness::LogContains(std::string_view text) const {
  return LogSink::Get().Contains(text);
}
size_t Harness::LogCount(std::string_view text) const {
  return LogSink::Get().Count(text);
}

}  // namespace engine::testing
