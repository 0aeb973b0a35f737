// Start-up, headless: the engine made, the game's content registered, the dungeon scene started
// and its first frame run, the home town's, as a player who skips the title meets it. One
// figure:
//   BM_StartUp   "cpu_ms" the processor time of all of that, "first_frame_cpu_ms" that of the
//                first frame alone, and "peak_mib" the program's peak memory once it is done.
//                Goals: at most 40 ms of processor time and at most 20 MiB. The peak is the
//                program's, so it is only the game's on the first repetition; run this
//                benchmark on its own (--benchmark_filter=BM_StartUp) for that figure.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <memory>

#include "bench/GameRun.h"

namespace {

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_StartUp(benchmark::State& state) {
  double cpu = 0.0;
  double firstFrame = 0.0;
  for (auto _ : state) {
    const double start = ProcessCpuMs();
    auto harness = std::make_unique<engine::testing::Harness>(bench::GameOptions());
    harness->StartScene("Dungeon-Day14");
    const double frameStart = ProcessCpuMs();
    harness->Step(1);
    const double end = ProcessCpuMs();
    cpu = end - start;
    firstFrame = end - frameStart;
    state.PauseTiming();
    harness.reset();
    state.ResumeTiming();
  }
  state.counters["cpu_ms"] = cpu;
  state.counters["first_frame_cpu_ms"] = firstFrame;
  state.counters["peak_mib"] = PeakMiB();
}

BENCHMARK(BM_StartUp)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
