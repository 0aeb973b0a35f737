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
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "bench/GameRun.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomDemolisher.h"

namespace {

using bench::Run;

constexpr int kRooms = 200;
constexpr int kFewRooms = 10;
constexpr double kFrameBudgetMs = 2.0;
constexpr double kAllowedMemoryRatio = 1.5;
// A second of play in each room of a band, after the room change (chosen).
constexpr int kFramesInRoom = 60;
// Time for the room left behind to be taken apart before memory is read (the cap only stops a
// broken run; chosen).
constexpr int kMaxFramesToTakeApart = 600;

struct Band {
  const char* name;
  int first;
  int last;
  double worstChangeMs = 0.0;
  double worstRoomMs = 0.0;
};

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

bool WaitForTheOldRoomToGo(Run& run) {
  const auto* demolisher = run.lc().GetComponent<game::RoomDemolisher>();
  for (int i = 0; demolisher && demolisher->piecesLeft() > 0 && i < kMaxFramesToTakeApart; ++i) {
    run.harness().Step(1);
  }
  return !demolisher || demolisher->piecesLeft() == 0;
}

// One frame's processor time, in milliseconds.
double CpuFrameMs(Run& run) {
  const double start = ThreadCpuMs();
  run.harness().Step(1);
  return ThreadCpuMs() - start;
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
  int bodies = 0;
  int awake = 0;
  int contacts = 0;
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
        if (!WaitForTheOldRoomToGo(*run)) {
          state.SkipWithError("the room left behind was never taken apart");
          return;
        }
        (room == kFewRooms ? memoryFew : memoryMany) = HeapInUse();
        (room == kFewRooms ? objectsFew : objectsMany) = static_cast<double>(run->ObjectCount());
      }
      if (room == kRooms) {
        // What the physics steps over in the last room: its bodies, those awake, their contacts.
        b2World& box2d = run->harness().engine().physics().box2d();
        for (const b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
          awake += body->IsAwake() && body->GetType() != b2_staticBody ? 1 : 0;
        }
        bodies = box2d.GetBodyCount();
        contacts = box2d.GetContactCount();
      }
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
  state.counters["bodies_200"] = bodies;
  state.counters["awake_bodies_200"] = awake;
  state.counters["contacts_200"] = contacts;
  state.counters["goal_met"] = met ? 1 : 0;
}
BENCHMARK(BM_DeepRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
