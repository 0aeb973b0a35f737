// A boss lair in the middle of its fight, headless, as a named scene per lair: the run
// sequencer builds the lair behind the home town, the party walks in and the bosses fight the
// hero, who cannot die. One figure per lair:
//   BM_BossRoom/<lair>   one whole frame (Harness::Step(1)) of the fight, its bosses aiming,
//                        swaying and spitting, their missiles chasing the hero and bursting.
//                        Goal: the busy room's, under 0.8 ms a frame on average ("mean_ms");
//                        "cpu_mean_ms" is the same in processor time, which a busy shared
//                        machine inflates less.
// A lair is one row of the table below.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "bench/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/story/Boss.h"
#include "game/story/Hydra.h"
#include "game/story/HydraManager.h"

namespace {

using bench::Run;

// Two seconds for the room to settle and the first missiles to fly (chosen).
constexpr int kSettleFrames = 120;
constexpr int kFramesPerRun = 600;
constexpr double kFrameBudgetMs = 0.8;
constexpr int kMaxRoomChanges = 3;

struct Lair {
  const char* name;
  const char* roomTemplate;
  // How many bosses of the lair stand alive, and that the lair is the one built.
  std::function<int()> livingBosses;
};

int LivingHydras() {
  const game::HydraManager* manager = game::HydraManager::Find();
  if (!manager) return 0;
  int alive = 0;
  for (const auto& hydra : manager->hydras) alive += hydra && hydra->isAlive ? 1 : 0;
  return alive;
}

const Lair kLairs[] = {
    {"HydraLair", game::templates::kHydraLairRoom, LivingHydras},
};

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void BM_BossRoom(benchmark::State& state, const Lair& lair) {
  auto run = std::make_unique<Run>();
  if (!run->ok()) {
    state.SkipWithError("the home town was never built and shown");
    return;
  }
  engine::GameObject* definition = engine::Resources::Load(lair.roomTemplate);
  run->lc().upcomingRoomsToCreate.clear();
  run->lc().upcomingRoomsToCreate.emplace_back(definition->GetComponent<game::LevelCreatorRoom>());
  for (int change = 0; change < kMaxRoomChanges && lair.livingBosses() == 0; ++change) {
    if (!run->TakeRightExit()) {
      state.SkipWithError("a room change never finished");
      return;
    }
  }
  if (lair.livingBosses() == 0) {
    state.SkipWithError("the lair was never built");
    return;
  }
  game::Hero* hero = game::Hero::GetHero();
  hero->maxHealth = hero->health = bench::kEndlessHealth;
  run->ClosePassages();
  run->harness().Step(kSettleFrames);
  const engine::GameObject* room = run->lc().currentLevelContainer.get();
  double wallMs = 0.0;
  double cpuMs = 0.0;
  int frames = 0;
  for (auto _ : state) {
    hero->health = bench::kEndlessHealth;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    run->harness().Step(1);
    cpuMs += ThreadCpuMs() - cpuStart;
    wallMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  if (run->lc().currentLevelContainer.get() != room) state.SkipWithError("the room changed");
  const double mean = frames > 0 ? wallMs / frames : 0.0;
  state.counters["bosses"] = lair.livingBosses();
  state.counters["objects"] = static_cast<double>(run->ObjectCount());
  state.counters["mean_ms"] = mean;
  state.counters["cpu_mean_ms"] = frames > 0 ? cpuMs / frames : 0.0;
  state.counters["goal_met"] = mean < kFrameBudgetMs ? 1 : 0;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Lair& lair : kLairs) {
    benchmark::RegisterBenchmark((std::string("BM_BossRoom/") + lair.name).c_str(), BM_BossRoom,
                                 lair)
        ->Iterations(kFramesPerRun)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
