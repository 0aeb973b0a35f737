// The home town as a player sees it: the real game in a real window on a private Xvfb
// display, the hero standing in the town among its people, lamps and decorations. One figure
// per renderer and window size:
//   BM_WindowTown/<renderer>/<width>x<height>   one whole frame (the game's frame and the
//        window's drawing and showing of it). Goals: at 1280x720 at most 4 ms with SDL's
//        software renderer and at most 3 ms with its OpenGL renderer; at 1920x1080 at most
//        8 ms with the software renderer. "mean_ms" and "median_ms" on the wall clock,
//        "cpu_mean_ms" and "cpu_median_ms" in the processor time of the whole program (an
//        OpenGL driver that draws on the processor does so on threads of its own), which a
//        busy shared machine inflates less. "draw_calls" is what the window's renderer was
//        asked to draw in the last frame.
// Skipped with a message where Xvfb is missing or no window opens. With ASHCRONDEL_BENCH_SHOTS
// naming a folder, each case leaves its last frame there as a PNG, to compare pictures
// before and after a change to the drawing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameRun.h"
#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/PixelImage.h"
#include "engine/testing/XvfbDisplay.h"

namespace {

// Two seconds for the town to settle after its reveal: lamps lit, people walking (chosen).
constexpr int kSettleFrames = 120;
constexpr int kFramesPerRun = 300;
constexpr double kFrameLength = 1.0 / 60.0;

// The window's drawing with the game's fixed frame length, so that every run plays the same
// frames however long the drawing takes.
class FixedFrameWindow final : public engine::Backend {
 public:
  explicit FixedFrameWindow(std::unique_ptr<engine::SdlBackend> window)
      : window_(std::move(window)) {}
  bool headless() const override { return false; }
  void PumpEvents(engine::Engine& engine) override {
    Unpaced(engine);
    window_->PumpEvents(engine);
  }
  double FrameSeconds() override { return kFrameLength; }
  void Present(engine::Engine& engine) override {
    Unpaced(engine);
    window_->Present(engine);
  }
  std::unique_ptr<engine::AudioOutput> OpenAudioOutput() override {
    return window_->OpenAudioOutput();
  }
  engine::SdlBackend& window() { return *window_; }

 private:
  // The frame's cost is the figure, not the wait for the display's next refresh.
  static void Unpaced(engine::Engine& engine) {
    engine.device().quality.vSyncCount = 0;
    engine.device().application.targetFrameRate = -1;
  }

  std::unique_ptr<engine::SdlBackend> window_;
};

// One display for every case, as big as the biggest window.
const std::string& Display() {
  static engine::testing::XvfbDisplay display("1920x1080x24");
  return display.display();
}

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Mean(const std::vector<double>& v) {
  double sum = 0.0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

void BM_WindowTown(benchmark::State& state, bool software) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  if (Display().empty()) {
    state.SkipWithError("no Xvfb display could be started: no window to draw in");
    return;
  }
  setenv("DISPLAY", Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  FixedFrameWindow* window = nullptr;
  engine::testing::HarnessOptions options = bench::GameOptions();
  options.screenWidth = width;
  options.screenHeight = height;
  options.backend = [&]() -> std::unique_ptr<engine::Backend> {
    engine::SdlBackendOptions sdl;
    sdl.width = width;
    sdl.height = height;
    sdl.softwareRenderer = software;
    std::unique_ptr<engine::SdlBackend> made = engine::SdlBackend::Create(sdl);
    if (!made) return nullptr;
    auto wrapped = std::make_unique<FixedFrameWindow>(std::move(made));
    window = wrapped.get();
    return wrapped;
  };
  std::unique_ptr<bench::Run> run = std::make_unique<bench::Run>(std::move(options));
  if (!window) {
    state.SkipWithError("no window opened on the Xvfb display");
    return;
  }
  if (!software && window->window().softwareRenderer()) {
    state.SkipWithError("no OpenGL renderer for the window");
    return;
  }
  if (!run->ok()) {
    state.SkipWithError("the home town was never built and shown");
    return;
  }
  run->harness().Step(kSettleFrames);

  std::vector<double> wall;
  std::vector<double> cpu;
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerRun; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ProcessCpuMs();
      run->harness().Step(1);
      cpu.push_back(ProcessCpuMs() - cpuStart);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      wall.push_back(took.count());
    }
  }
  state.counters["mean_ms"] = Mean(wall);
  state.counters["median_ms"] = Median(wall);
  state.counters["cpu_mean_ms"] = Mean(cpu);
  state.counters["cpu_median_ms"] = Median(cpu);
  state.counters["draw_calls"] = static_cast<double>(window->window().lastDrawCalls());

  if (const char* shots = std::getenv("ASHCRONDEL_BENCH_SHOTS")) {
    engine::testing::KeepGlDriversLoaded();
    window->window().CaptureNextFrame();
    run->harness().Step(1);
    if (std::optional<engine::PixelImage> shot = window->window().TakeCapture()) {
      shot->SavePng(std::string(shots) + "/town-" + (software ? "software" : "gl") + "-" +
                    std::to_string(width) + "x" + std::to_string(height) + ".png");
    }
  }
}

BENCHMARK_CAPTURE(BM_WindowTown, software, true)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowTown, gl, false)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
