// The real game, headless, for the benchmarks that play it: the dungeon scene started, the
// home town built and shown, and the party sent through the right exit room after room.
#pragma once

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/dungeon/RoomCreator.h"
#include "game/dungeon/RoomDemolisher.h"
#include "game/hud/MyUI.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "game/monsters/Monster.h"

namespace bench {

// The town's build and the first room change each take a few hundred frames; the cap only
// stops a broken run from spinning forever (chosen).
constexpr int kMaxFramesPerRoomChange = 900;
// Enough health that no monster ends the run while we measure (chosen).
constexpr int kEndlessHealth = 1000000;
// Heroes of a party sent into an exit stand this far apart, clear of each other's bodies
// (chosen).
constexpr float kPartySpacing = 0.8f;

inline engine::testing::HarnessOptions GameOptions() {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  // The game keeps no log lines and no record of its sounds in memory; only tests ask for them.
  options.keepLog = false;
  options.keepSoundRecords = false;
  return options;
}

// The current room's exit trigger on the right.
inline engine::GameObject* RightExit(const game::LevelCreator& lc) {
  for (engine::GameObject* candidate :
       engine::GameObject::FindGameObjectsWithTag("PassageFadeToBlack")) {
    if (candidate->name() == "PassageFadeToBlack Right" && candidate->activeInHierarchy() &&
        candidate->transform()->IsChildOf(lc.currentLevelContainer->transform())) {
      return candidate;
    }
  }
  return nullptr;
}

// What the frames of room changes cost, added up over changes.
struct ChangeTiming {
  int frames = 0;
  // Frames during which the room builder was at work, and their time in seconds.
  int buildFrames = 0;
  double buildSeconds = 0.0;
  // The longest single frame, the longest in which the room builder ran, and the longest first
  // frame in a new room (its monsters' Start and the first physics step over it), in seconds.
  double worstFrame = 0.0;
  double worstBuildFrame = 0.0;
  double worstArrivalFrame = 0.0;
};

inline bool Idle(const game::LevelCreator& lc) {
  return lc.state == game::LevelCreatorState::Idle && !lc.GetComponent<game::RoomCreator>();
}

// The record the co-op set-up leaves for a game of `players` keyboard players.
inline void KeepCoopRecord(int players) {
  engine::GameObject* go = engine::GameObject::Create("NewGameInfo");
  auto* record = go->AddComponent<game::GameInfo>();
  record->gameMode = game::GameMode::LocalCoop;
  record->totalPlayers = players;
  for (int i = 0; i < players; ++i) {
    record->playerNames.push_back("P" + std::to_string(i + 1));
    record->playerInputTypes.push_back(game::LocalCoopSetupInputType::Keyboard);
    record->playerJoystickKeycodes.push_back(
        std::make_shared<game::LocalCoopSetupJoystickKeycodes>());
  }
  engine::Object::DontDestroyOnLoad(go);
}

// One run of the game: the scene started, the town built and shown; with more than one
// player, a co-op game of that many heroes.
class Run {
 public:
  explicit Run(int players = 1) : Run(GameOptions(), players) {}
  explicit Run(engine::testing::HarnessOptions options, int players = 1)
      : harness_(std::make_unique<engine::testing::Harness>(std::move(options))) {
    if (players > 1) KeepCoopRecord(players);
    harness_->StartScene("Dungeon-Day14");
    lc_ = game::LevelCreator::GetLevelCreator();
    for (int i = 0;
         lc_ && i < kMaxFramesPerRoomChange && (lc_->roomsCreated.empty() || !Idle(*lc_)); ++i) {
      harness_->Step(1);
    }
    for (game::Hero* hero : Party()) {
      hero->maxHealth = kEndlessHealth;
      hero->health = kEndlessHealth;
    }
  }

  // Every hero of the game, hero 1 first.
  static std::vector<game::Hero*> Party() {
    std::vector<game::Hero*> heroes;
    if (game::GameInfo::global) {
      for (const auto& hero : game::GameInfo::global->heroes) {
        if (hero) heroes.push_back(hero.get());
      }
    }
    if (heroes.empty() && game::Hero::GetHero()) heroes.push_back(game::Hero::GetHero());
    return heroes;
  }

  // Every room from now on is built with this many monsters and a floor sized for them, as
  // the developer console's monster count makes it, instead of growing with the room number.
  void SetMonstersPerRoom(int monsters) {
    game::Hero* hero = game::Hero::GetHero();
    if (!hero || !hero->ui) return;
    if (!hero->ui->devConsole) {
      hero->ui->devConsole = hero->ui->gameObject()->AddComponent<game::DevConsole>();
    }
    hero->ui->devConsole->monstersToSpawn = monsters;
  }

  bool ok() const { return lc_ && !lc_->roomsCreated.empty() && Idle(*lc_); }
  engine::testing::Harness& harness() { return *harness_; }
  game::LevelCreator& lc() { return *lc_; }

  // Steps the party into the right exit and runs frames until the next room is shown, and then
  // the first frame in it: that frame starts the room's own record (which saves the run) and
  // runs the first physics step after the reveal, and belongs to this change, not to the next
  // exit's. The frames that switch the rooms off and on in shares are the builder's. Returns
  // false when it never got there.
  bool TakeRightExit(ChangeTiming* timing = nullptr) {
    engine::GameObject* exit = RightExit(*lc_);
    game::Hero* hero = game::Hero::GetHero();
    if (!exit || !hero) return false;
    const engine::GameObject* leaving = lc_->currentLevelContainer.get();
    const engine::Vector3 at = exit->transform()->position() + engine::Vector3(1.5f, 0, 0);
    hero->transform()->SetPosition(at);
    // A party leaves only once all of it stands in the exit, which is one cell long: the others
    // stand in it beside hero 1, a body's width apart, all in the same frame.
    const std::vector<game::Hero*> party = Party();
    for (size_t i = 1; i < party.size(); ++i) {
      const engine::Vector3 beside =
          at - engine::Vector3(kPartySpacing * static_cast<float>(i), 0, 0);
      party[i]->transform()->SetPosition(beside);
      if (engine::Rigidbody2D* body = party[i]->thisRigidbody2D.get()) {
        body->SetPosition({beside.x, beside.y});
        body->SetVelocity({0.0f, 0.0f});
      }
    }
    for (int i = 1; i <= kMaxFramesPerRoomChange; ++i) {
      TimedStep(timing);
      if (lc_->currentLevelContainer.get() != leaving && Idle(*lc_)) {
        const double arrival = TimedStep(timing);
        if (timing) timing->worstArrivalFrame = std::max(timing->worstArrivalFrame, arrival);
        return true;
      }
    }
    return false;
  }

  // Switches off the current room's passages, so that a hero knocked about by the crowd
  // cannot fall out of the room being measured (he stands a few units from the entrance).
  void ClosePassages() {
    for (engine::GameObject* passage :
         engine::GameObject::FindGameObjectsWithTag("PassageFadeToBlack")) {
      if (passage->transform()->IsChildOf(lc_->currentLevelContainer->transform())) {
        passage->SetActive(false);
      }
    }
  }

  // Living monsters in the room the party is in.
  int MonstersInRoom() const {
    if (!lc_->currentLevelContainer) return 0;
    int alive = 0;
    for (game::Monster* m : lc_->currentLevelContainer->GetComponentsInChildren<game::Monster>()) {
      alive += m->isAlive ? 1 : 0;
    }
    return alive;
  }

  size_t ObjectCount() { return harness_->engine().world().objects().size(); }

  // One frame; returns its time in seconds.
  double StepTimed() {
    const auto start = std::chrono::steady_clock::now();
    harness_->Step(1);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
  }

 private:
  // One frame, added to `timing`; returns its time in seconds.
  double TimedStep(ChangeTiming* timing) {
    const bool building = lc_->GetComponent<game::RoomCreator>() != nullptr;
    const double took = StepTimed();
    if (timing) {
      ++timing->frames;
      timing->worstFrame = std::max(timing->worstFrame, took);
      if (building || lc_->GetComponent<game::RoomCreator>()) {
        ++timing->buildFrames;
        timing->buildSeconds += took;
        timing->worstBuildFrame = std::max(timing->worstBuildFrame, took);
      }
    }
    return took;
  }

  std::unique_ptr<engine::testing::Harness> harness_;
  game::LevelCreator* lc_ = nullptr;
};

// Milliseconds of this thread's processor time: on a shared machine, wall time also counts
// the time other programs held the core.
inline double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Bytes the allocator holds for the program's data right now.
inline double HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// Frames for the rooms left behind to be taken apart. A room 200 deep holds some 20,000
// objects, 80 frames' worth at the demolisher's pace; the cap only stops a broken run (chosen).
constexpr int kMaxFramesToTakeApart = 600;

// Runs frames until the rooms left behind are taken apart, at most `cap` of them; answers
// false when some room is still there at the cap.
inline bool WaitForTheOldRoomToGo(Run& run, int cap = kMaxFramesToTakeApart) {
  const auto* demolisher = run.lc().GetComponent<game::RoomDemolisher>();
  for (int i = 0; demolisher && demolisher->piecesLeft() > 0 && i < cap; ++i) {
    run.harness().Step(1);
  }
  return !demolisher || demolisher->piecesLeft() == 0;
}

// What the physics steps over now, as counters: the bodies in the simulation, those awake that
// can move, and their contacts; each name ends in `suffix`.
inline void CountBodies(benchmark::State& state, Run& run, const std::string& suffix = "") {
  b2World& box2d = run.harness().engine().physics().box2d();
  int awake = 0;
  for (const b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
    awake += body->IsAwake() && body->GetType() != b2_staticBody ? 1 : 0;
  }
  state.counters["bodies" + suffix] = box2d.GetBodyCount();
  state.counters["awake_bodies" + suffix] = awake;
  state.counters["contacts" + suffix] = box2d.GetContactCount();
}

// A run that has passed untimed through `rooms` rooms; null, with the benchmark told why,
// when the town or a room change never finished.
inline std::unique_ptr<Run> RunAfterRooms(benchmark::State& state, int64_t rooms) {
  auto run = std::make_unique<Run>();
  if (!run->ok()) {
    state.SkipWithError("the home town was never built and shown");
    return nullptr;
  }
  for (int64_t i = 0; i < rooms; ++i) {
    if (!run->TakeRightExit()) {
      state.SkipWithError("a room change never finished");
      return nullptr;
    }
  }
  return run;
}

}  // namespace bench
