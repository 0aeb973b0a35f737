// Memory of a long run: the party passes through 200 rooms, and the memory in use after 200
// rooms is set against that after 10. Only the town and the newest rooms are kept, so what a
// run holds must not grow with the rooms it has seen. Goal: "growth" under 0.10 (10 %).
// "objects_10" and "objects_200" count the objects in the world at each point.
//
// Rooms grow with the room number (a room holds as many monsters as its number, and its floor
// is sized for them), so a run's memory grows with its depth by design. To tell that growth
// from anything left behind, every room is built with the same monster count, as the
// developer console's count does; the run with
// monsters_per_room 0 is the run as played.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "bench/GameRun.h"
#include "game/dungeon/LevelCreator.h"

namespace {

using bench::Run;

constexpr int kFewRooms = 10;
constexpr int kManyRooms = 200;
constexpr double kAllowedGrowth = 0.10;
// Monsters in every room of the fixed-size run: those of the tenth room (chosen).
constexpr int kMonstersPerRoom = 10;

void BM_RoomMemory(benchmark::State& state) {
  double few = 0.0;
  double many = 0.0;
  double objectsFew = 0.0;
  double objectsMany = 0.0;
  for (auto _ : state) {
    auto run = std::make_unique<Run>();
    if (!run->ok()) {
      state.SkipWithError("the home town was never built and shown");
      return;
    }
    if (state.range(0) > 0) run->SetMonstersPerRoom(static_cast<int>(state.range(0)));
    for (int room = 1; room <= kManyRooms; ++room) {
      if (!run->TakeRightExit()) {
        state.SkipWithError("a room change never finished");
        return;
      }
      if (room == kFewRooms) {
        // Read once the room left behind is taken apart, over the first frames in the new one:
        // read at once, it would count that room in whichever figure.
        if (!bench::WaitForTheOldRoomToGo(*run)) {
          state.SkipWithError("the room left behind was never taken apart");
          return;
        }
        few = bench::HeapInUse();
        objectsFew = static_cast<double>(run->ObjectCount());
      }
    }
    if (!bench::WaitForTheOldRoomToGo(*run)) {
      state.SkipWithError("the room left behind was never taken apart");
      return;
    }
    many = bench::HeapInUse();
    objectsMany = static_cast<double>(run->ObjectCount());
  }
  state.counters["mb_10"] = few / 1e6;
  state.counters["mb_200"] = many / 1e6;
  state.counters["objects_10"] = objectsFew;
  state.counters["objects_200"] = objectsMany;
  state.counters["growth"] = (many - few) / few;
  state.counters["goal_met"] = (many - few) / few < kAllowedGrowth ? 1 : 0;
}
// Rooms of one size, and rooms as the game grows them (0: the room number decides).
BENCHMARK(BM_RoomMemory)
    ->ArgName("monsters_per_room")
    ->Arg(kMonstersPerRoom)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
