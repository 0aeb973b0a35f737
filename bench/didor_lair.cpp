// Didor's lair, headless, with Didor fighting the hero: the town, one room, then the lair; the
// hero stands on the arena floor under Didor, which glides, lobs glowballs, throws its mass
// attacks and casts swapper orbs at him (kept alive, so the fight goes on). One figure:
//   BM_DidorLair   one whole frame (Harness::Step(1)) of that fight. Goal: under 0.8 ms a frame
//                  on average, the busy room's goal ("mean_ms"; "cpu_mean_ms" in processor
//                  time, which a busy shared machine inflates less).

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "bench/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Didor.h"

namespace {

using bench::Run;

// Ten seconds of the fight settle in first: the first mass attack and orb come in that time.
constexpr int kSettleFrames = 600;
constexpr int kFramesPerRun = 1200;
constexpr double kFrameBudgetMs = 0.8;

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void BM_DidorLair(benchmark::State& state) {
  auto run = std::make_unique<Run>();
  if (!run->ok()) {
    state.SkipWithError("the home town was never built and shown");
    return;
  }
  game::LevelCreator& lc = run->lc();
  lc.upcomingRoomsToCreate.clear();
  engine::GameObject* lair = engine::Resources::Load(game::templates::kDidorRoom);
  lc.upcomingRoomsToCreate.emplace_back(lair->GetComponent<game::LevelCreatorRoom>());
  if (!run->TakeRightExit() || !run->TakeRightExit()) {
    state.SkipWithError("a room change never finished");
    return;
  }
  game::Didor* didor = lc.currentLevelContainer->GetComponentInChildren<game::Didor>();
  game::Hero* hero = game::Hero::GetHero();
  if (!didor || didor->treasureChests.empty() || !hero) {
    state.SkipWithError("no Didor in the lair");
    return;
  }
  run->ClosePassages();
  // On the arena floor beside its chest.
  hero->transform()->SetPosition(didor->treasureChests[0]->transform()->position() +
                                 engine::Vector3(-2.0f, 1.0f, 0.0f));
  auto keepAlive = [&] { hero->health = hero->maxHealth; };
  for (int i = 0; i < kSettleFrames; ++i) {
    keepAlive();
    run->harness().Step(1);
  }
  double wallSum = 0.0;
  double cpuSum = 0.0;
  int frames = 0;
  for (auto _ : state) {
    keepAlive();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    run->harness().Step(1);
    cpuSum += ThreadCpuMs() - cpuStart;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    wallSum += took.count();
    ++frames;
  }
  const double mean = frames > 0 ? wallSum / frames : 0.0;
  state.counters["didorHealth"] = didor->health;
  state.counters["objects"] = static_cast<double>(run->ObjectCount());
  state.counters["mean_ms"] = mean;
  state.counters["cpu_mean_ms"] = frames > 0 ? cpuSum / frames : 0.0;
  state.counters["goal_met"] = mean < kFrameBudgetMs ? 1 : 0;
}
BENCHMARK(BM_DidorLair)->Iterations(kFramesPerRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
