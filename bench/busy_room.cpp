// The busiest room the game makes, headless, as a named scene: a generated forest room built
// with 40 monsters, 300 coins and hearts lying on its floor and 20 particle systems playing,
// with one hero (or a co-op party of four) standing at the entrance. Two figures:
//   BM_BusyRoom      one whole frame (Harness::Step(1)) of that room, with one hero and with
//                    four. Goal, for both: under 0.8 ms a frame on average, and no single
//                    frame over 2 ms ("worst_ms"), on the wall clock; "cpu_mean_ms" and
//                    "cpu_worst_ms" are the same in processor time, which a busy shared machine
//                    inflates less.
//   BM_DeepRoom      the same crowd in room 17 of a run as played: the party passes 16
//                    rooms, each built as the game builds it, and in the 17th room the
//                    monsters are made up to 39, 150 coins and 150 hearts dropped and particle
//                    systems added until 61 play. Goal: under 0.6 ms a frame ("cpu_mean_ms"),
//                    no frame over 2 ms ("cpu_worst_ms"). Rooms passed stay built as the game
//                    keeps them, so this frame also carries what a deep run holds.
//   BM_PickupPiles   a room of the same kind twice as big, without monsters or particles,
//                    with 300 pickups on half its standing cells and then 600 on all of them,
//                    each less the same room with none. Goal: "ratio" (what 600 cost against
//                    what 300 cost) no more than 2: linear. The floor grows with the pickups
//                    so that the piles stay as high: twice the pickups on one floor make piles
//                    twice as high, whose bodies wake each other and rest later, and that
//                    figure, "ratio_one_floor" (600 on the 300's cells), measures the piles as
//                    much as the pickups.
//   BM_PiledPickups  the same sparse room with 600 and then 1,200 pickups dropped on one floor
//                    of 40 standing cells, each less the room with none, two seconds after
//                    the drop. Goal: "ratio" (what 1,200 cost against what 600 cost) no more
//                    than 2.5. Beside it, how many bodies are awake, how many of their
//                    contacts overlap deeper than Box2D's position pass accepts (such an
//                    island never sleeps, and each such contact with the floor starts
//                    time-of-impact events, each of which walks every contact of the world),
//                    and the 1,200 again after 50 seconds ("ms_1200_50s").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "bench/GameRun.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PoolManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/monsters/Monster.h"

namespace {

using bench::Run;

constexpr int kMonsters = 40;
constexpr int kPickups = 300;
constexpr int kParticleSystems = 20;
// One heart among every five pickups (chosen).
constexpr int kHeartEvery = 5;
// Pickups lie at least this far from the hero, so none is picked up while we measure (chosen).
constexpr float kClearOfHero = 9.0f;
// Two seconds for the room to settle: pickups land, monsters notice the hero (chosen).
constexpr int kSettleFrames = 120;
constexpr int kFramesPerRun = 600;
// Particles a second from each system (chosen: a torch's worth).
constexpr float kParticleRate = 30.0f;
// Standing cells the room must have clear of the hero: about eight pickups a cell (chosen).
constexpr size_t kStandingCells = 40;
constexpr int kMaxRoomsToSearch = 40;

constexpr double kFrameBudgetMs = 0.8;
constexpr double kWorstFrameBudgetMs = 2.0;

// Standing cells of the current room far enough from the hero, in world units.
std::vector<engine::Vector3> PickupSpots(Run& run) {
  std::vector<engine::Vector3> spots;
  game::LevelCreatorRoom* room = run.lc().CurrentRoom();
  game::Hero* hero = game::Hero::GetHero();
  if (!room || !hero) return spots;
  const engine::Vector3 heroAt = hero->transform()->position();
  for (engine::Vector2 cell : room->spawnableVectors) {
    const engine::Vector3 at(cell.x * run.lc().scale, cell.y * run.lc().scale, 0.0f);
    if ((at - heroAt).magnitude() >= kClearOfHero) spots.push_back(at);
  }
  return spots;
}

// The town, then the first generated room with enough floor for the crowd. Rooms are built
// for `monsters` monsters, as the developer console's count makes them, with their floor sized
// to match (0: the room number decides, and the first rooms have only a few standing cells).
std::unique_ptr<Run> RunInBigRoom(benchmark::State& state, int monsters,
                                  size_t cells = kStandingCells, int players = 1) {
  auto run = std::make_unique<Run>(players);
  if (!run->ok()) {
    state.SkipWithError("the home town was never built and shown");
    return nullptr;
  }
  if (monsters > 0) run->SetMonstersPerRoom(monsters);
  int rooms = 0;
  do {
    if (++rooms > kMaxRoomsToSearch) {
      state.SkipWithError("no room with that much floor");
      return nullptr;
    }
    if (!run->TakeRightExit()) {
      state.SkipWithError("a room change never finished");
      return nullptr;
    }
  } while (PickupSpots(*run).size() < cells);
  state.counters["room"] = rooms;
  return run;
}

// Drops the pickups on the standing cells in turn (the first `cells` of them; 0: all), a little
// apart on each cell.
bool DropPickups(benchmark::State& state, Run& run, int count, size_t cells = 0,
                 int heartEvery = kHeartEvery) {
  std::vector<engine::Vector3> spots = PickupSpots(run);
  if (cells > 0 && cells < spots.size()) spots.resize(cells);
  game::PoolManager* pool = game::PoolManager::Global.get();
  if (count == 0) return true;
  if (spots.empty() || !pool) {
    state.SkipWithError("no room to drop pickups in");
    return false;
  }
  for (int i = 0; i < count; ++i) {
    const size_t spot = static_cast<size_t>(i) % spots.size();
    const int layer = i / static_cast<int>(spots.size());
    const engine::Vector3 at =
        spots[spot] + engine::Vector3(-1.0f + 0.25f * static_cast<float>(layer % 9),
                                      0.4f * static_cast<float>(layer / 9), 0.0f);
    if (i % heartEvery == 0) {
      pool->PutHeartAtPosition(at);
    } else {
      pool->PutCoinAtPosition(at, 1);
    }
  }
  return true;
}

// Monsters from the room's own pool, placed on the standing cells in turn as the room builder
// places them.
void AddMonsters(Run& run, int count) {
  const std::vector<engine::Vector3> spots = PickupSpots(run);
  game::Hero* hero = game::Hero::GetHero();
  for (int placed = 0, tries = 0; placed < count && !spots.empty() && tries < 10 * count; ++tries) {
    engine::GameObject* prefab = run.lc().GetRandomMonsterPrefab();
    if (!prefab || prefab->CompareTag("Pinwheel")) continue;
    const engine::Vector3 at = spots[static_cast<size_t>(placed) % spots.size()] +
                               engine::Vector3(0.3f * static_cast<float>(placed % 5), 0.0f, 0.0f);
    engine::GameObject* copy = engine::Instantiate(prefab, at, engine::Quaternion::identity());
    if (auto* monster = copy->GetComponent<game::Monster>()) {
      game::Monster::InitMonster(monster, hero, false);
    }
    run.lc().AddToCurrentLevel(copy);
    ++placed;
  }
}

void AddParticleSystems(Run& run, int count = kParticleSystems, float rate = kParticleRate) {
  const std::vector<engine::Vector3> spots = PickupSpots(run);
  for (int i = 0; i < count && !spots.empty(); ++i) {
    engine::GameObject* go = engine::GameObject::Create("BusyRoomParticles");
    go->transform()->SetPosition(spots[static_cast<size_t>(i) % spots.size()] +
                                 engine::Vector3(0.0f, 1.0f, 0.0f));
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main().startLifetime = engine::ParticleRange(1.0f, 2.0f);
    particles->main().startSpeed = engine::ParticleRange(1.0f, 3.0f);
    particles->main().startSize = engine::ParticleRange(0.1f, 0.3f);
    particles->emission().rateOverTime = rate;
    particles->Play();
    run.lc().AddToCurrentLevel(go);
  }
}

struct FrameTimes {
  std::vector<double> ms;
  void Add(double took) { ms.push_back(took); }
  double Mean() const {
    double sum = 0.0;
    for (double m : ms) sum += m;
    return ms.empty() ? 0.0 : sum / static_cast<double>(ms.size());
  }
  double Percentile(double p) const {
    if (ms.empty()) return 0.0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const size_t at = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1));
    return sorted[at];
  }
};

// One frame, timed on the wall clock and in processor time.
void TimeOneFrame(Run& run, FrameTimes& wall, FrameTimes& cpu) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = bench::ThreadCpuMs();
  run.harness().Step(1);
  cpu.Add(bench::ThreadCpuMs() - cpuStart);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  wall.Add(took.count());
}

// With the passages closed and the room settled, the benchmark's frames, each timed.
void TimeFramesInRoom(benchmark::State& state, Run& run, FrameTimes& wall, FrameTimes& cpu) {
  run.ClosePassages();
  run.harness().Step(kSettleFrames);
  const engine::GameObject* room = run.lc().currentLevelContainer.get();
  for (auto _ : state) TimeOneFrame(run, wall, cpu);
  if (run.lc().currentLevelContainer.get() != room) state.SkipWithError("the room changed");
}

// The frames' figures on the wall clock and in processor time.
void ReportFrames(benchmark::State& state, const FrameTimes& wall, const FrameTimes& cpu) {
  state.counters["mean_ms"] = wall.Mean();
  state.counters["p95_ms"] = wall.Percentile(0.95);
  state.counters["worst_ms"] = wall.Percentile(1.0);
  state.counters["cpu_mean_ms"] = cpu.Mean();
  state.counters["cpu_worst_ms"] = cpu.Percentile(1.0);
}

void BM_BusyRoom(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  auto run = RunInBigRoom(state, kMonsters, kStandingCells, players);
  if (!run || !DropPickups(state, *run, kPickups)) return;
  AddMonsters(*run, kMonsters - run->MonstersInRoom());
  AddParticleSystems(*run);
  FrameTimes frames;
  FrameTimes cpu;
  TimeFramesInRoom(state, *run, frames, cpu);
  state.counters["heroes"] = static_cast<double>(Run::Party().size());
  state.counters["monsters"] = run->MonstersInRoom();
  state.counters["cells"] = static_cast<double>(PickupSpots(*run).size());
  state.counters["objects"] = static_cast<double>(run->ObjectCount());
  ReportFrames(state, frames, cpu);
  state.counters["goal_met"] =
      frames.Mean() < kFrameBudgetMs && frames.Percentile(1.0) <= kWorstFrameBudgetMs ? 1 : 0;
}
// One hero, and a co-op party of four in the same crowd: every monster picks the nearest of
// them each frame and each hero has a HUD panel and a name label to keep up.
BENCHMARK(BM_BusyRoom)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("heroes")
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMillisecond);

// Room 17 as the issue found it deep in a run (figures of that run).
constexpr int kDeepRooms = 17;
constexpr int kDeepMonsters = 39;
constexpr int kDeepPickups = 300;
constexpr int kDeepParticleSystems = 61;
constexpr int kDeepParticles = 2000;
// The mean of the added systems' particle lifetimes, in seconds.
constexpr float kMeanParticleLifetime = 1.5f;
constexpr double kDeepFrameBudgetMs = 0.6;

// Particle systems playing in the current room, and their particles.
int PlayingParticleSystems(Run& run, int* particles) {
  int playing = 0;
  *particles = 0;
  for (engine::ParticleSystem* system :
       run.lc().currentLevelContainer->GetComponentsInChildren<engine::ParticleSystem>()) {
    if (!system->isPlaying() || !system->gameObject()->activeInHierarchy()) continue;
    ++playing;
    *particles += system->particleCount();
  }
  return playing;
}

void BM_DeepRoom(benchmark::State& state) {
  auto run = bench::RunAfterRooms(state, kDeepRooms);
  if (!run) return;
  // Half coins, half hearts.
  if (!DropPickups(state, *run, kDeepPickups, 0, 2)) return;
  AddMonsters(*run, kDeepMonsters - run->MonstersInRoom());
  // The systems added make up the particles the room's own do not have.
  int particles = 0;
  const int toAdd = kDeepParticleSystems - PlayingParticleSystems(*run, &particles);
  const float rate = static_cast<float>(std::max(kDeepParticles - particles, 0)) /
                     static_cast<float>(std::max(toAdd, 1)) / kMeanParticleLifetime;
  AddParticleSystems(*run, toAdd, rate);
  FrameTimes frames;
  FrameTimes cpu;
  TimeFramesInRoom(state, *run, frames, cpu);
  state.counters["monsters"] = run->MonstersInRoom();
  state.counters["particle_systems"] = PlayingParticleSystems(*run, &particles);
  state.counters["particles"] = particles;
  state.counters["objects"] = static_cast<double>(run->ObjectCount());
  bench::CountBodies(state, *run);
  ReportFrames(state, frames, cpu);
  state.counters["cpu_median_ms"] = cpu.Percentile(0.5);
  state.counters["cpu_p95_ms"] = cpu.Percentile(0.95);
  state.counters["goal_met"] =
      cpu.Mean() < kDeepFrameBudgetMs && cpu.Percentile(1.0) <= kWorstFrameBudgetMs ? 1 : 0;
}
BENCHMARK(BM_DeepRoom)->Iterations(kFramesPerRun)->Unit(benchmark::kMillisecond);

int DeepContacts(b2World& world) {
  int deep = 0;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    if (!c->GetFixtureA()->GetBody()->IsAwake() && !c->GetFixtureB()->GetBody()->IsAwake())
      continue;
    b2WorldManifold manifold;
    c->GetWorldManifold(&manifold);
    for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
      if (manifold.separations[i] < -3.0f * b2_linearSlop) {
        ++deep;
        break;
      }
    }
  }
  return deep;
}

// Median frame of the sparse room with `pickups` on its first `cells` standing cells, in
// milliseconds of processor time, and how many bodies were still awake at the end: piles of
// round pickups that keep rolling cost most.
// `settleFrames` pass before the frames are timed; `deepContacts`, when given, counts the
// touching contacts of awake bodies left overlapping by more than Box2D's position pass
// accepts (three linear slops), any one of which keeps its island from sleeping.
double PileFrameMs(benchmark::State& state, int pickups, size_t cells, int* awakeBodies,
                   int settleFrames = kSettleFrames, int* deepContacts = nullptr) {
  // A room floored for twice the busy room's monsters, without them, so that the pickups are
  // most of the frame.
  auto run = RunInBigRoom(state, 2 * kMonsters, 2 * kStandingCells);
  if (run) {
    for (game::Monster* monster :
         run->lc().currentLevelContainer->GetComponentsInChildren<game::Monster>()) {
      engine::Object::Destroy(monster->gameObject());
    }
    run->harness().Step(1);
  }
  if (!run || !DropPickups(state, *run, pickups, cells)) return 0.0;
  run->harness().Step(settleFrames);
  FrameTimes wall;
  FrameTimes frames;
  for (int i = 0; i < kFramesPerRun; ++i) TimeOneFrame(*run, wall, frames);
  for (const auto& o : run->harness().engine().world().objects()) {
    const auto* body = o->GetComponent<engine::Rigidbody2D>();
    if (body && o->activeInHierarchy() && body->IsAwake()) ++*awakeBodies;
  }
  if (deepContacts) *deepContacts = DeepContacts(run->harness().engine().physics().box2d());
  return frames.Percentile(0.5);
}

void BM_PickupPiles(benchmark::State& state) {
  // One engine at a time: the rooms are measured one after another, each from a fresh start,
  // and each figure is the median over the runs (a shared machine's load comes and goes). The
  // empty room's frame is taken off the others, leaving what the pickups cost.
  FrameTimes emptyRuns, someRuns, manyRuns, piledRuns;
  int awakeSome = 0;
  int awakeMany = 0;
  int awakePiled = 0;
  for (auto _ : state) {
    int awakeEmpty = 0;
    awakeSome = awakeMany = awakePiled = 0;
    emptyRuns.Add(PileFrameMs(state, 0, 0, &awakeEmpty));
    someRuns.Add(PileFrameMs(state, kPickups, kStandingCells, &awakeSome));
    manyRuns.Add(PileFrameMs(state, 2 * kPickups, 2 * kStandingCells, &awakeMany));
    piledRuns.Add(PileFrameMs(state, 2 * kPickups, kStandingCells, &awakePiled));
  }
  const double empty = emptyRuns.Percentile(0.5);
  const double some = someRuns.Percentile(0.5);
  const double many = manyRuns.Percentile(0.5);
  const double piled = piledRuns.Percentile(0.5);
  state.counters["awake_300"] = awakeSome;
  state.counters["awake_600"] = awakeMany;
  state.counters["awake_600_one_floor"] = awakePiled;
  state.counters["ms_0"] = empty;
  state.counters["ms_300"] = some;
  state.counters["ms_600"] = many;
  state.counters["ms_600_one_floor"] = piled;
  const double cost300 = std::max(some - empty, 1e-6);
  state.counters["ratio"] = (many - empty) / cost300;
  state.counters["ratio_one_floor"] = (piled - empty) / cost300;
  state.counters["goal_met"] = (many - empty) / cost300 <= 2.0 ? 1 : 0;
}
BENCHMARK(BM_PickupPiles)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PiledPickups(benchmark::State& state) {
  constexpr int kPiled = 2 * kPickups;
  constexpr double kPiledGoal = 2.5;
  // The 1,200 once more after 50 seconds instead of 2, for how the cost falls as the piles
  // come to rest (chosen: long enough for about half of the bodies to sleep).
  constexpr int kLongSettleFrames = 3000;
  FrameTimes emptyRuns, someRuns, doubleRuns, settledRuns;
  int awakeSome = 0, awakeDouble = 0, awakeSettled = 0;
  int deepSome = 0, deepDouble = 0, deepSettled = 0;
  for (auto _ : state) {
    int awakeEmpty = 0;
    awakeSome = awakeDouble = awakeSettled = 0;
    emptyRuns.Add(PileFrameMs(state, 0, 0, &awakeEmpty));
    someRuns.Add(PileFrameMs(state, kPiled, kStandingCells, &awakeSome, kSettleFrames, &deepSome));
    doubleRuns.Add(
        PileFrameMs(state, 2 * kPiled, kStandingCells, &awakeDouble, kSettleFrames, &deepDouble));
    settledRuns.Add(PileFrameMs(state, 2 * kPiled, kStandingCells, &awakeSettled, kLongSettleFrames,
                                &deepSettled));
  }
  const double empty = emptyRuns.Percentile(0.5);
  const double some = someRuns.Percentile(0.5);
  const double doubled = doubleRuns.Percentile(0.5);
  state.counters["awake_600"] = awakeSome;
  state.counters["awake_1200"] = awakeDouble;
  state.counters["awake_1200_50s"] = awakeSettled;
  state.counters["deep_600"] = deepSome;
  state.counters["deep_1200"] = deepDouble;
  state.counters["deep_1200_50s"] = deepSettled;
  state.counters["ms_0"] = empty;
  state.counters["ms_600"] = some;
  state.counters["ms_1200"] = doubled;
  state.counters["ms_1200_50s"] = settledRuns.Percentile(0.5);
  const double ratio = (doubled - empty) / std::max(some - empty, 1e-6);
  state.counters["ratio"] = ratio;
  state.counters["goal_met"] = ratio <= kPiledGoal ? 1 : 0;
}
BENCHMARK(BM_PiledPickups)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
