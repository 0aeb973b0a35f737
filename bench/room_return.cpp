// The real game, headless: going back into a room that is still built. The party takes the
// right exit room after room, then walks back through the left exit into the room it came
// from and out through the right exit again, to and fro. Nothing is built on the way: after
// the fade, the room left is switched off and the room entered on, a share a frame
// (LevelCreator::SwitchLevel), and the room is shown. Those frames, the one that shows the
// room and the first frame in it (the first physics step over the last share) are the figure.
//
// Goal: no switching frame and no first frame over 2 ms ("worst_switch_frame_ms",
// "worst_arrival_frame_ms"), as any frame of a room change. "worst_frame_ms" is the longest
// frame of the whole return, the fade included; the argument is how many rooms the party
// passes through before it turns back (rooms grow with the run).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "bench/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorPassageSide.h"
#include "game/dungeon/LevelSwitcher.h"
#include "game/dungeon/PassageFadeToBlack.h"

namespace {

using bench::Run;

constexpr double kWorstSwitchFrame = 0.002;
// Returns timed per run: back and forth between the two newest rooms (chosen).
constexpr int kReturnsPerRun = 20;

// The current room's exit on the given side, when the room behind it is still built.
engine::GameObject* ExitToBuiltRoom(game::LevelCreator& lc, game::LevelCreatorPassageSide side) {
  if (!lc.currentLevelContainer) return nullptr;
  for (game::PassageFadeToBlack* exit :
       lc.currentLevelContainer->GetComponentsInChildren<game::PassageFadeToBlack>()) {
    const game::LevelCreatorPassage* passage = exit->passage.get();
    if (passage && passage->side == side && passage->nextLevelContainer) {
      return exit->gameObject();
    }
  }
  return nullptr;
}

struct ReturnTiming {
  int returns = 0;
  // Frames in which the rooms were switched or the room was shown, and their time in seconds.
  int switchFrames = 0;
  double switchSeconds = 0.0;
  double worstSwitchFrame = 0.0;
  // The first frame in the room entered.
  double worstArrivalFrame = 0.0;
  double worstFrame = 0.0;
};

bool Switching(const game::LevelCreator& lc) {
  const auto* switcher = lc.GetComponent<game::LevelSwitcher>();
  return switcher && switcher->busy();
}

// Steps the party into the exit and runs frames until the room behind it is shown, and then
// the first frame in it. Returns false when it never got there.
bool GoBackThrough(Run& run, engine::GameObject* exit, float past, ReturnTiming& timing) {
  game::Hero* hero = game::Hero::GetHero();
  game::LevelCreator& lc = run.lc();
  if (!exit || !hero) return false;
  const engine::GameObject* leaving = lc.currentLevelContainer.get();
  hero->transform()->SetPosition(exit->transform()->position() + engine::Vector3(past, 0.0f, 0.0f));
  for (int i = 0; i < bench::kMaxFramesPerRoomChange; ++i) {
    // The switch starts inside a frame and the room is shown in the frame after its last
    // share: a frame with the switch under way before or after it belongs to it.
    const bool switching = Switching(lc);
    const double took = run.StepTimed();
    timing.worstFrame = std::max(timing.worstFrame, took);
    if (switching || Switching(lc)) {
      ++timing.switchFrames;
      timing.switchSeconds += took;
      timing.worstSwitchFrame = std::max(timing.worstSwitchFrame, took);
    }
    if (lc.currentLevelContainer.get() != leaving && !Switching(lc) && bench::Idle(lc)) {
      ++timing.returns;
      const double arrival = run.StepTimed();
      timing.worstFrame = std::max(timing.worstFrame, arrival);
      timing.worstArrivalFrame = std::max(timing.worstArrivalFrame, arrival);
      return true;
    }
  }
  return false;
}

void BM_RoomReturn(benchmark::State& state) {
  auto run = bench::RunAfterRooms(state, state.range(0));
  if (!run) return;
  // The room settles and its start-up work is done before the party turns back (chosen).
  run->harness().Step(60);
  ReturnTiming timing;
  bool back = true;
  for (auto _ : state) {
    const auto side =
        back ? game::LevelCreatorPassageSide::Left : game::LevelCreatorPassageSide::Right;
    // A step past the trigger's middle, the way the party walks out (chosen).
    const float past = back ? -1.5f : 1.5f;
    if (!GoBackThrough(*run, ExitToBuiltRoom(run->lc(), side), past, timing)) {
      state.SkipWithError("the party never got back into a built room");
      break;
    }
    back = !back;
    state.PauseTiming();
    run->harness().Step(60);
    state.ResumeTiming();
  }
  const double returns = std::max(timing.returns, 1);
  const double switchFrames = std::max(timing.switchFrames, 1);
  state.counters["switch_frame_ms"] = timing.switchSeconds * 1000.0 / switchFrames;
  state.counters["switch_frames_per_return"] = timing.switchFrames / returns;
  state.counters["worst_switch_frame_ms"] = timing.worstSwitchFrame * 1000.0;
  state.counters["worst_arrival_frame_ms"] = timing.worstArrivalFrame * 1000.0;
  state.counters["worst_frame_ms"] = timing.worstFrame * 1000.0;
  state.counters["objects"] = static_cast<double>(run->ObjectCount());
  state.counters["goal_met"] = timing.returns > 0 && timing.worstSwitchFrame <= kWorstSwitchFrame &&
                               timing.worstArrivalFrame <= kWorstSwitchFrame;
}
// Early in the run, and deep in it where rooms are several times bigger.
BENCHMARK(BM_RoomReturn)
    ->ArgName("after_rooms")
    ->Arg(6)
    ->Arg(40)
    ->Iterations(kReturnsPerRun)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
