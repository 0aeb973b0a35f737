// The real game, headless: the dungeon scene with its home town, then a generated room with
// its monsters. Three figures:
//   BM_RoomFrameStill    one whole frame (Harness::Step(1)) with the hero standing still;
//   BM_RoomFrameFighting the same while the hero walks to and fro and swings the axe;
//   BM_RoomChange        one room change, from stepping into the exit to the first frame
//                        after the next room's reveal: the fade, the creation delay, the
//                        build (the room left switched off and the new room switched on in
//                        shares included) and the room's first frame, frame by frame.
//
// Budget: a frame has 16.7 ms at 60 frames a second and must stay well under it. Headless the
// frame still works out visibility and builds the draw list, but nothing is rasterised or
// presented; there we aim for under 2 ms, which leaves the rest of the frame to the window
// backend and the driver. The "fps" counters read as frames a second the loop could run.
//
// Every run starts the game afresh (seed 1, so the same rooms every time) and the figures do
// not depend on what ran before; the frame benchmarks run a fixed number of frames each (ten
// seconds of play). Their argument is how many living monsters the room must hold: the party
// takes the right exit room after room until one does (1: the first forest room; 8: the first
// crowded hand-made room; 20: a forest room deep in the run, where rooms are several times
// bigger).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/GameRun.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomDemolisher.h"

namespace {

using bench::ChangeTiming;
using bench::kEndlessHealth;
using bench::Run;

// Ten seconds of play at 60 frames a second (chosen).
constexpr int kFramesPerRun = 600;
// Room changes timed per run: the four forest rooms after the town, then hand-made ones.
constexpr int kRoomChangesPerRun = 8;
// The long run of the room-change goal, and its budget for any one frame (seconds).
constexpr int kLongRunRooms = 60;
constexpr double kWorstRoomChangeFrame = 0.002;
// Frames into the last room of a run by which the room left behind is surely taken apart
// (chosen: a room 60 deep goes in well under a second).
constexpr int kFramesToTakeApart = 180;
// Rooms to pass through at most while looking for one with enough monsters (chosen).
constexpr int kMaxRoomsToSearch = 30;
// Walking one way this long, then back, keeps the hero clear of both exits (chosen).
constexpr int kFramesPerWalk = 45;
// The Attack binding of the first keyboard player.
constexpr int kAttackKey = engine::KeyCode::LeftArrow;
constexpr int kWalkRightKey = 'd';
constexpr int kWalkLeftKey = 'a';
// Frames between axe presses: beyond the hero's attack rate limit (chosen).
constexpr int kFramesPerSwing = 24;

// The town and then the first generated room with at least `monsters` living monsters, ready
// to be measured.
std::unique_ptr<Run> RunInRoomWith(benchmark::State& state, int monsters) {
  auto run = std::make_unique<Run>();
  if (!run->ok()) {
    state.SkipWithError("the home town was never built and shown");
    return nullptr;
  }
  int rooms = 0;
  do {
    if (++rooms > kMaxRoomsToSearch) {
      state.SkipWithError("no room with that many monsters");
      return nullptr;
    }
    if (!run->TakeRightExit()) {
      state.SkipWithError("a room change never finished");
      return nullptr;
    }
  } while (run->MonstersInRoom() < monsters);
  state.counters["room"] = rooms;
  run->ClosePassages();
  // A second to land and for the monsters to notice the party (chosen).
  run->harness().Step(60);
  return run;
}

void ReportRoom(benchmark::State& state, Run& run, int monstersAtStart) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["monsters_start"] = monstersAtStart;
  state.counters["monsters_end"] = run.MonstersInRoom();
  state.counters["objects"] = static_cast<double>(run.ObjectCount());
  // Whether the monsters reached the party: a room whose monsters never close in costs less.
  if (game::Hero* hero = game::Hero::GetHero()) {
    state.counters["hero_damage"] = kEndlessHealth - hero->health;
  }
}

void BM_RoomFrameStill(benchmark::State& state) {
  auto run = RunInRoomWith(state, static_cast<int>(state.range(0)));
  if (!run) return;
  const int monsters = run->MonstersInRoom();
  const engine::GameObject* room = run->lc().currentLevelContainer.get();
  for (auto _ : state) run->harness().Step(1);
  if (run->lc().currentLevelContainer.get() != room) state.SkipWithError("the room changed");
  ReportRoom(state, *run, monsters);
}
BENCHMARK(BM_RoomFrameStill)
    ->ArgName("monsters")
    ->Arg(1)
    ->Arg(8)
    ->Arg(20)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMillisecond);

void BM_RoomFrameFighting(benchmark::State& state) {
  auto run = RunInRoomWith(state, static_cast<int>(state.range(0)));
  if (!run) return;
  engine::testing::Harness& h = run->harness();
  const int monsters = run->MonstersInRoom();
  const engine::GameObject* room = run->lc().currentLevelContainer.get();
  int frame = 0;
  int walkKey = 0;
  for (auto _ : state) {
    // Key changes land between frames, as a player's would; they are part of no frame.
    state.PauseTiming();
    const int wanted = (frame / kFramesPerWalk) % 2 == 0 ? kWalkRightKey : kWalkLeftKey;
    if (wanted != walkKey) {
      if (walkKey) h.KeyUp(walkKey);
      h.KeyDown(wanted);
      walkKey = wanted;
    }
    if (frame % kFramesPerSwing == 0) h.KeyDown(kAttackKey);
    if (frame % kFramesPerSwing == 1) h.KeyUp(kAttackKey);
    ++frame;
    state.ResumeTiming();
    h.Step(1);
  }
  if (run->lc().currentLevelContainer.get() != room) state.SkipWithError("the room changed");
  ReportRoom(state, *run, monsters);
}
BENCHMARK(BM_RoomFrameFighting)
    ->ArgName("monsters")
    ->Arg(1)
    ->Arg(8)
    ->Arg(20)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMillisecond);

// The fighting kinds, two of each, spawned around the standing party in a crowded room as the
// console's "spawn" does: every one of them in its attack cycle, arrows, bottles, lightning,
// flame balls and leaps in the air, on top of the room's own monsters.
void BM_RoomFrameFightingKinds(benchmark::State& state) {
  auto run = RunInRoomWith(state, static_cast<int>(state.range(0)));
  if (!run) return;
  game::Hero* hero = game::Hero::GetHero();
  if (!hero) {
    state.SkipWithError("no hero");
    return;
  }
  constexpr float kSpread = 3.0f;
  int spawned = 0;
  for (const char* kind :
       {game::templates::kArcher, game::templates::kOgre, game::templates::kConductor,
        game::templates::kFireMage, game::templates::kLeaper}) {
    for (const float side : {-1.0f, 1.0f}) {
      engine::GameObject* prefab = engine::Resources::Load(kind);
      if (!prefab) continue;
      const engine::Vector3 at =
          hero->transform()->position() +
          engine::Vector3(side * kSpread * (1.0f + static_cast<float>(spawned / 2) * 0.3f), 0.5f,
                          0.0f);
      engine::GameObject* go = engine::Instantiate(prefab, at, engine::Quaternion::identity());
      game::Monster::InitMonster(go->GetComponent<game::Monster>(), hero, false);
      ++spawned;
    }
  }
  const int monsters = run->MonstersInRoom();
  const engine::GameObject* room = run->lc().currentLevelContainer.get();
  // The party stands its ground: knock-backs and leaps would otherwise push it out of the
  // room's exit. Putting it back is no part of a frame.
  const engine::Vector3 stand = hero->transform()->position();
  auto* body = hero->GetComponent<engine::Rigidbody2D>();
  for (auto _ : state) {
    run->harness().Step(1);
    state.PauseTiming();
    hero->transform()->SetPosition(stand);
    if (body) body->SetVelocity(engine::Vector2::zero());
    state.ResumeTiming();
  }
  if (run->lc().currentLevelContainer.get() != room) state.SkipWithError("the room changed");
  ReportRoom(state, *run, monsters);
}
BENCHMARK(BM_RoomFrameFightingKinds)
    ->ArgName("monsters")
    ->Arg(8)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMillisecond);

void BM_RoomChange(benchmark::State& state) {
  // Rooms grow as the run goes deeper: pass the first ones untimed.
  auto run = bench::RunAfterRooms(state, state.range(0));
  if (!run) return;
  ChangeTiming timing;
  int monsters = 0;
  for (auto _ : state) {
    if (!run->TakeRightExit(&timing)) {
      state.SkipWithError("a room change never finished");
      break;
    }
    state.PauseTiming();
    monsters += run->MonstersInRoom();
    state.ResumeTiming();
  }
  const double rooms = static_cast<double>(state.iterations());
  state.counters["frames_per_room"] = timing.frames / rooms;
  state.counters["monsters_per_room"] = monsters / rooms;
  // The frames of a room change, the fade included, against the same budget as any frame.
  state.counters["fps"] = benchmark::Counter(timing.frames, benchmark::Counter::kIsRate);
  // The frames in which the room builder ran, and what they took per room.
  state.counters["build_frames_per_room"] = timing.buildFrames / rooms;
  state.counters["build_ms_per_room"] = timing.buildSeconds * 1000.0 / rooms;
  // The hitch a player would see: the longest frame of any change, in milliseconds.
  state.counters["worst_frame_ms"] = timing.worstFrame * 1000.0;
  state.counters["worst_build_frame_ms"] = timing.worstBuildFrame * 1000.0;
  state.counters["worst_arrival_frame_ms"] = timing.worstArrivalFrame * 1000.0;
  state.counters["goal_met"] = timing.worstFrame <= kWorstRoomChangeFrame ? 1 : 0;
  // What the run keeps, counted a fixed number of frames into the last room, by when the room
  // left behind is gone: counted at once, the figure would hold however much of that room the
  // demolisher has reached; counted as soon as it is gone, gibs and sparks of a moment that
  // hangs on the demolisher's pace.
  run->harness().Step(kFramesToTakeApart);
  const auto* demolisher = run->lc().GetComponent<game::RoomDemolisher>();
  if (demolisher && demolisher->piecesLeft() > 0) {
    state.SkipWithError("the room left behind was never taken apart");
  }
  state.counters["objects"] = static_cast<double>(run->ObjectCount());
}
// From the town, and deeper in the run where rooms are bigger.
BENCHMARK(BM_RoomChange)
    ->ArgName("after_rooms")
    ->Arg(0)
    ->Arg(16)
    ->Iterations(kRoomChangesPerRun)
    ->Unit(benchmark::kMillisecond);
// A whole 60-room run from the town. Goal: no frame of any change over 2 ms, the frames of
// the build ("worst_build_frame_ms") and of the old room's destruction included.
BENCHMARK(BM_RoomChange)
    ->ArgName("after_rooms")
    ->Arg(0)
    ->Iterations(kLongRunRooms)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
