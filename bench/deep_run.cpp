// The real game, headless: a 200-room run as played, every room built as the game builds it
// (a room holds as many monsters as its number, on a floor sized for them). Goal: no frame
// over 2 ms, room changes included ("worst_change_ms" over each band of rooms, "worst_room_ms"
// over a second spent in each room of the band), and memory after 200 rooms within 1.5 times
// memory after 10 ("memory_ratio"). Each band's figures are in processor time of the game's
// thread, which a loaded machine inflates less than the wall clock.
//
// Bands: rooms 1-10, 101-120 and 181-200. "objects_N" counts the world's objects in room N
// once the room left behind is taken apart; "mb_N" is the heap in use then; "bodies_200",
// "awake_bodies_200" and "contacts_200" are what the physics steps over in room 200.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameRun.h"
#include "game/dungeon/LevelCreator.h"

namespace {

using bench::Run;

constexpr int kRooms = 200;
constexpr int kFewRooms = 10;
constexpr double kFrameBudgetMs = 2.0;
constexpr double kAllowedMemoryRatio = 1.5;
// A second of play in each room of a band, after the room change (chosen).
constexpr int kFramesInRoom = 60;

struct Band {
  const char* name;
  int first;
  int last;
  double worstChangeMs = 0.0;
  double worstRoomMs = 0.0;
};

// One frame's processor time, in milliseconds.
double CpuFrameMs(Run& run) {
  const double start = bench::ThreadCpuMs();
  run.harness().Step(1);
  return bench::ThreadCpuMs() - start;
}

// Steps the party into the right exit and times every frame until the first frame in the next
// room is done; the worst of them, or a negative figure when the change never finished.
double TimedRoomChange(Run& run) {
  game::LevelCreator& lc = run.lc();
  engine::GameObject* exit = bench::RightExit(lc);
  game::Hero* hero = game::Hero::GetHero();
  if (!exit || !hero) return -1.0;
  const engine::GameObject* leaving = lc.currentLevelContainer.get();
  hero->transform()->SetPosition(exit->transform()->position() + engine::Vector3(1.5f, 0, 0));
  double worst = 0.0;
  for (int i = 0; i < bench::kMaxFramesPerRoomChange; ++i) {
    worst = std::max(worst, CpuFrameMs(run));
    if (lc.currentLevelContainer.get() != leaving && bench::Idle(lc)) {
      return std::max(worst, CpuFrameMs(run));
    }
  }
  return -1.0;
}

void BM_DeepRun(benchmark::State& state) {
  std::vector<Band> bands = {{"1_10", 1, 10}, {"101_120", 101, 120}, {"181_200", 181, 200}};
  double memoryFew = 0.0;
  double memoryMany = 0.0;
  double objectsFew = 0.0;
  double objectsMany = 0.0;
  for (auto _ : state) {
    auto run = std::make_unique<Run>();
    if (!run->ok()) {
      state.SkipWithError("the home town was never built and shown");
      return;
    }
    for (int room = 1; room <= kRooms; ++room) {
      Band* band = nullptr;
      for (Band& b : bands) {
        if (room >= b.first && room <= b.last) band = &b;
      }
      if (!band) {
        if (!run->TakeRightExit()) {
          state.SkipWithError("a room change never finished");
          return;
        }
      } else {
        const double change = TimedRoomChange(*run);
        if (change < 0.0) {
          state.SkipWithError("a room change never finished");
          return;
        }
        band->worstChangeMs = std::max(band->worstChangeMs, change);
        for (int i = 0; i < kFramesInRoom; ++i) {
          band->worstRoomMs = std::max(band->worstRoomMs, CpuFrameMs(*run));
        }
      }
      if (room == kFewRooms || room == kRooms) {
        if (!bench::WaitForTheOldRoomToGo(*run)) {
          state.SkipWithError("the room left behind was never taken apart");
          return;
        }
        (room == kFewRooms ? memoryFew : memoryMany) = bench::HeapInUse();
        (room == kFewRooms ? objectsFew : objectsMany) = static_cast<double>(run->ObjectCount());
      }
      if (room == kRooms) bench::CountBodies(state, *run, "_200");
    }
  }
  bool met = memoryFew > 0.0 && memoryMany <= kAllowedMemoryRatio * memoryFew;
  for (const Band& b : bands) {
    state.counters[std::string("worst_change_ms_") + b.name] = b.worstChangeMs;
    state.counters[std::string("worst_room_ms_") + b.name] = b.worstRoomMs;
    met = met && b.worstChangeMs <= kFrameBudgetMs && b.worstRoomMs <= kFrameBudgetMs;
  }
  state.counters["mb_10"] = memoryFew / 1e6;
  state.counters["mb_200"] = memoryMany / 1e6;
  state.counters["memory_ratio"] = memoryFew > 0.0 ? memoryMany / memoryFew : 0.0;
  state.counters["objects_10"] = objectsFew;
  state.counters["objects_200"] = objectsMany;
  state.counters["goal_met"] = met ? 1 : 0;
}
BENCHMARK(BM_DeepRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
