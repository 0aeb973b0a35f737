// One fixed step of a full room through the engine's physics and, in the same run, the same
// scene built directly in Box2D. The engine's cost over bare Box2D is the wrapper: transform
// sync, the layer filter and contact dispatch.
//
// The room is built as the game builds one: 3-unit cells, a ring of wall cells around an open
// floor with a few ledges, 200 bodies dropped in, 50 triggers.
//   BM_RoomStep      the steps of both worlds interleaved, one engine step then one bare step:
//                    "ratio_awake" over the first second while everything falls and piles up,
//                    "ratio_asleep" once every body sleeps (after five seconds of settling;
//                    "awake_engine" and "awake_bare" count the bodies awake at the end), there
//                    in blocks of steps, since a resting world can be stepped for as long as
//                    one likes. Each ratio is the median of the runs' own ratios, in processor
//                    time of this thread: a shared machine's other programs then move it
//                    least. Goal: both ratios at most 1.05.
//   BM_DeepRoomStep  the same room as it stands deep in a run: all of it below the room's
//                    container, two objects below each body, four rooms kept switched off
//                    behind it and ten platforms moved by code every step; "ratio_awake"
//                    over the first second, with the same goal. The engine keeps the kept
//                    rooms' bodies out of the list of bodies Box2D walks in every step; the
//                    bare copy leaves them in, as one would without an engine around it.
//   BM_RoomQueries   the per-step queries of a busy room (400 overlap circles, 200 linecasts)
//                    through the engine and through Box2D, "ratio" of the two.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace {

// The room: 30 x 8 open cells inside a ring of wall cells, ledges along two rows; 200
// bodies, 50 triggers, and per step 400 overlap circles and 200 linecasts.
constexpr int kCellsX = 30;
constexpr int kCellsY = 8;
// The game's room cell.
constexpr float kCell = 3.0f;
constexpr int kBodies = 200;
constexpr int kTriggers = 50;
constexpr int kOverlaps = 400;
constexpr int kLinecasts = 200;
constexpr float kStep = 0.02f;
constexpr float kQueryRadius = 1.5f;
// One second of steps, timed while the bodies fall (chosen).
constexpr int kTimedSteps = 50;
// Once asleep: blocks of this many steps of each world in turn, this many blocks (chosen: ten
// seconds of steps each).
constexpr int kAsleepBlockSteps = 25;
constexpr int kAsleepBlocks = 20;
// Runs, each from a fresh start, whose median ratio is reported (chosen).
constexpr int kRuns = 9;
// Five seconds to come to rest (chosen). A few bodies in the piles keep rocking for much
// longer, in both worlds alike, so every body is then put to sleep in both.
constexpr int kSettleSteps = 250;
constexpr double kGoal = 1.05;

// Where things go, shared by both builds so they are the same scene.
struct Layout {
  struct Body {
    b2Vec2 position;
    int kind;  // 0 monster (box), 1 loot (circle), 2 gib (small box)
  };
  std::vector<b2Vec2> walls;
  std::vector<Body> bodies;
  std::vector<b2Vec2> triggers;
  std::vector<b2Vec2> overlaps;
  std::vector<std::array<b2Vec2, 2>> lines;

  static bool IsWall(int x, int y) {
    if (x < 0 || y < 0 || x >= kCellsX || y >= kCellsY) return true;
    // Ledges: short runs of wall cells, as a generated room has between its floors.
    return (y == 3 && x % 10 >= 2 && x % 10 <= 4) || (y == 5 && x % 10 >= 6 && x % 10 <= 8);
  }

  Layout() {
    // Only the wall cells that touch the open floor get objects, as in the game's rooms.
    for (int y = -1; y <= kCellsY; ++y) {
      for (int x = -1; x <= kCellsX; ++x) {
        if (IsWall(x, y)) walls.push_back({(x + 0.5f) * kCell, (y + 0.5f) * kCell});
      }
    }
    // Four rows under the ceiling, clear of the ledges.
    const float rows[] = {22.6f, 21.2f, 19.8f, 18.7f};
    for (int i = 0; i < kBodies; ++i) {
      bodies.push_back({{1.5f + static_cast<float>(i % 50) * 1.75f, rows[i / 50]}, i % 3});
    }
    for (int i = 0; i < kTriggers; ++i) {
      triggers.push_back({3.0f + (i % 25) * 3.4f, 1.0f + (i / 25) * 6.0f});
    }
    for (int i = 0; i < kOverlaps; ++i) {
      overlaps.push_back({1.0f + (i % 40) * 2.2f, 1.0f + (i / 40) * 2.2f});
    }
    for (int i = 0; i < kLinecasts; ++i) {
      const float x = 2.0f + (i % 50) * 1.7f;
      const float y = 1.5f + (i / 50) * 5.0f;
      lines.push_back({b2Vec2{x, y + 4.0f}, b2Vec2{x + 3.0f, y - 1.0f}});
    }
  }
};

const Layout& TheLayout() {
  static const Layout layout;
  return layout;
}

b2Vec2 BodySize(int kind) {
  return kind == 0 ? b2Vec2(0.8f, 1.2f) : b2Vec2(0.3f, 0.3f);
}
constexpr float kLootRadius = 0.3f;

// Counts trigger entries, so contact dispatch reaches a real receiver.
class TriggerCounter : public engine::Behaviour {
  ENGINE_COMPONENT(TriggerCounter)

 public:
  int entries = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++entries; }
};

void BuildEngineRoom() {
  const Layout& l = TheLayout();
  for (b2Vec2 p : l.walls) {
    engine::GameObject* go = engine::GameObject::Create("Wall");
    go->transform()->SetPosition({p.x, p.y, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({kCell, kCell});
  }
  for (const Layout::Body& b : l.bodies) {
    engine::GameObject* go = engine::GameObject::Create("Body");
    go->transform()->SetPosition({b.position.x, b.position.y, 0.0f});
    if (b.kind == 1) {
      go->AddComponent<engine::CircleCollider2D>()->SetRadius(kLootRadius);
    } else {
      b2Vec2 s = BodySize(b.kind);
      go->AddComponent<engine::BoxCollider2D>()->SetSize({s.x, s.y});
    }
    go->AddComponent<engine::Rigidbody2D>();
  }
  for (b2Vec2 p : l.triggers) {
    engine::GameObject* go = engine::GameObject::Create("Trigger");
    go->transform()->SetPosition({p.x, p.y, 0.0f});
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f, 1.0f});
    box->SetIsTrigger(true);
    go->AddComponent<TriggerCounter>();
  }
}

void EngineQueries(std::array<engine::Collider2D*, 64>& buffer) {
  const Layout& l = TheLayout();
  for (b2Vec2 p : l.overlaps) {
    benchmark::DoNotOptimize(
        engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kQueryRadius, buffer));
  }
  for (const auto& line : l.lines) {
    benchmark::DoNotOptimize(
        engine::Physics2D::Linecast({line[0].x, line[0].y}, {line[1].x, line[1].y}));
  }
}

// The same room in plain Box2D, written the way one would without an engine around it.
struct BareRoom {
  b2World world{b2Vec2(0.0f, -9.81f)};

  BareRoom() {
    const Layout& l = TheLayout();
    for (b2Vec2 p : l.walls) AddStatic(p, {kCell, kCell}, false);
    for (const Layout::Body& b : l.bodies) AddBody(b, true);
    for (b2Vec2 p : l.triggers) AddStatic(p, {1.0f, 1.0f}, true);
  }

  // A room switched off keeps its bodies, out of the simulation and without shapes.
  b2Body* AddBody(const Layout::Body& b, bool inSimulation) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = b.position;
    // The engine's defaults: a touch of angular damping, and every body weighing 1.
    def.angularDamping = 0.05f;
    def.enabled = inSimulation;
    b2Body* body = world.CreateBody(&def);
    if (inSimulation) {
      b2FixtureDef fd;
      b2CircleShape circle;
      b2PolygonShape box;
      float area;
      if (b.kind == 1) {
        circle.m_radius = kLootRadius;
        fd.shape = &circle;
        area = b2_pi * kLootRadius * kLootRadius;
      } else {
        b2Vec2 s = BodySize(b.kind);
        box.SetAsBox(s.x * 0.5f, s.y * 0.5f);
        fd.shape = &box;
        area = s.x * s.y;
      }
      fd.density = 1.0f / area;
      fd.friction = 0.4f;
      body->CreateFixture(&fd);
    }
    return body;
  }

  void AddStatic(b2Vec2 p, b2Vec2 size, bool sensor) {
    b2BodyDef def;
    def.position = p;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = sensor;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
  }
};

struct OverlapCollector final : b2QueryCallback {
  b2CircleShape circle;
  b2Transform at;
  std::array<b2Fixture*, 64> found{};
  int count = 0;
  bool ReportFixture(b2Fixture* f) override {
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()) &&
        count < static_cast<int>(found.size())) {
      found[static_cast<size_t>(count++)] = f;
    }
    return true;
  }
};

struct ClosestHit final : b2RayCastCallback {
  b2Fixture* fixture = nullptr;
  float fraction = 1.0f;
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fr) override {
    fixture = f;
    fraction = fr;
    return fr;
  }
};

void BareQueries(BareRoom& room) {
  const Layout& l = TheLayout();
  OverlapCollector overlap;
  overlap.circle.m_radius = kQueryRadius;
  for (b2Vec2 p : l.overlaps) {
    overlap.count = 0;
    overlap.at.Set(p, 0.0f);
    b2AABB box;
    box.lowerBound = p - b2Vec2(kQueryRadius, kQueryRadius);
    box.upperBound = p + b2Vec2(kQueryRadius, kQueryRadius);
    room.world.QueryAABB(&overlap, box);
    benchmark::DoNotOptimize(overlap.count);
  }
  for (const auto& line : l.lines) {
    ClosestHit hit;
    room.world.RayCast(&hit, line[0], line[1]);
    benchmark::DoNotOptimize(hit.fixture);
  }
}

// Both worlds of one run, built side by side. The figures are timed step by step, so the
// building is in none of them.
struct Worlds {
  std::unique_ptr<engine::testing::Harness> harness;
  engine::PhysicsWorld* physics = nullptr;
  // Only for counting the bodies still awake; the room never loses one.
  std::vector<engine::Rigidbody2D*> bodies;
  std::unique_ptr<BareRoom> bare;

  Worlds() : harness(std::make_unique<engine::testing::Harness>()) {
    harness->engine().scenes().Register("Room", BuildEngineRoom);
    harness->StartScene("Room");
    physics = &harness->engine().physics();
    for (const auto& go : harness->engine().world().objects()) {
      if (auto* body = go->GetComponent<engine::Rigidbody2D>()) bodies.push_back(body);
    }
    bare = std::make_unique<BareRoom>();
  }

  void StepEngine() { physics->FixedStep(kStep); }
  void StepBare() {
    bare->world.Step(kStep, engine::PhysicsWorld::kVelocityIterations,
                     engine::PhysicsWorld::kPositionIterations);
  }

  int AwakeEngine() const {
    int awake = 0;
    for (const engine::Rigidbody2D* body : bodies) awake += body->IsAwake() ? 1 : 0;
    return awake;
  }
  void SleepAll() {
    for (engine::Rigidbody2D* body : bodies) body->Sleep();
    for (b2Body* b = bare->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(false);
  }

  int AwakeBare() const {
    int awake = 0;
    for (const b2Body* b = bare->world.GetBodyList(); b; b = b->GetNext()) {
      if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++awake;
    }
    return awake;
  }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Seconds of processor time this thread has used.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Steps both worlds kTimedSteps times, alternating which goes first, adding up their time.
// Out of line, as TimeRestingSteps, so that a profiler can be told to count the timed steps
// alone (callgrind --toggle-collect='*TimeSteps*').
template <class W>
[[gnu::noinline]] void TimeSteps(W& w, double& engineSeconds, double& bareSeconds) {
  for (int i = 0; i < kTimedSteps; ++i) {
    const bool engineFirst = i % 2 == 0;
    const double t0 = ThreadSeconds();
    engineFirst ? w.StepEngine() : w.StepBare();
    const double t1 = ThreadSeconds();
    engineFirst ? w.StepBare() : w.StepEngine();
    const double t2 = ThreadSeconds();
    engineSeconds += engineFirst ? t1 - t0 : t2 - t1;
    bareSeconds += engineFirst ? t2 - t1 : t1 - t0;
  }
}

// The same for worlds at rest, block by block.
[[gnu::noinline]] void TimeRestingSteps(Worlds& w, double& engineSeconds, double& bareSeconds) {
  for (int block = 0; block < kAsleepBlocks; ++block) {
    const bool engineFirst = block % 2 == 0;
    for (int side = 0; side < 2; ++side) {
      const bool engine = (side == 0) == engineFirst;
      const double start = ThreadSeconds();
      for (int i = 0; i < kAsleepBlockSteps; ++i) engine ? w.StepEngine() : w.StepBare();
      (engine ? engineSeconds : bareSeconds) += ThreadSeconds() - start;
    }
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_RoomStep(benchmark::State& state) {
  double engineAwake = 0.0, bareAwake = 0.0, engineAsleep = 0.0, bareAsleep = 0.0;
  std::vector<double> ratiosAwake, ratiosAsleep;
  int awakeEngine = 0, awakeBare = 0, settled = 0;
  for (auto _ : state) {
    auto worlds = std::make_unique<Worlds>();
    Worlds& w = *worlds;
    double engineRun = 0.0, bareRun = 0.0;
    TimeSteps(w, engineRun, bareRun);
    ratiosAwake.push_back(engineRun / bareRun);
    engineAwake += engineRun;
    bareAwake += bareRun;
    for (int i = 0; i < kSettleSteps; ++i) {
      w.StepEngine();
      w.StepBare();
    }
    settled = std::max(w.AwakeEngine(), w.AwakeBare());
    w.SleepAll();
    engineRun = bareRun = 0.0;
    TimeRestingSteps(w, engineRun, bareRun);
    ratiosAsleep.push_back(engineRun / bareRun);
    engineAsleep += engineRun;
    bareAsleep += bareRun;
    awakeEngine = w.AwakeEngine();
    awakeBare = w.AwakeBare();
  }
  const double runs = static_cast<double>(state.iterations());
  const double awakeSteps = runs * kTimedSteps;
  const double asleepSteps = runs * kAsleepBlocks * kAsleepBlockSteps;
  state.counters["engine_awake_us"] = engineAwake * 1e6 / awakeSteps;
  state.counters["bare_awake_us"] = bareAwake * 1e6 / awakeSteps;
  state.counters["engine_asleep_us"] = engineAsleep * 1e6 / asleepSteps;
  state.counters["bare_asleep_us"] = bareAsleep * 1e6 / asleepSteps;
  const double ratioAwake = Median(ratiosAwake);
  const double ratioAsleep = Median(ratiosAsleep);
  state.counters["ratio_awake"] = ratioAwake;
  state.counters["ratio_asleep"] = ratioAsleep;
  state.counters["awake_engine"] = awakeEngine;
  state.counters["awake_bare"] = awakeBare;
  // Bodies that had not come to rest on their own.
  state.counters["rocking"] = settled;
  state.counters["goal_met"] = ratioAwake <= kGoal && ratioAsleep <= kGoal ? 1 : 0;
}
BENCHMARK(BM_RoomStep)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void BM_RoomQueries(benchmark::State& state) {
  std::array<engine::Collider2D*, 64> buffer{};
  double engineSeconds = 0.0, bareSeconds = 0.0;
  for (auto _ : state) {
    auto worlds = std::make_unique<Worlds>();
    Worlds& w = *worlds;
    for (int i = 0; i < kTimedSteps; ++i) {
      w.StepEngine();
      w.StepBare();
      const auto t0 = Clock::now();
      EngineQueries(buffer);
      const auto t1 = Clock::now();
      BareQueries(*w.bare);
      const auto t2 = Clock::now();
      engineSeconds += Seconds(t0, t1);
      bareSeconds += Seconds(t1, t2);
    }
  }
  const double steps = static_cast<double>(state.iterations()) * kTimedSteps;
  state.counters["engine_us"] = engineSeconds * 1e6 / steps;
  state.counters["bare_us"] = bareSeconds * 1e6 / steps;
  state.counters["ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(BM_RoomQueries)->Iterations(10)->Unit(benchmark::kMillisecond);

// The room as it stands deep in a run: every object below the room's container, each body
// with two objects of its own below it (a monster's sprite and shadow), the rooms kept behind
// it switched off with their bodies, and platforms moved by code every step. The walled room
// above has none of these, and so none of the walks over bodies and shapes they cost.
constexpr int kKeptRooms = 4;
constexpr int kPlatforms = 10;
const b2Vec2 kPlatformSize(2.0f, 0.5f);

b2Vec2 PlatformAt(int platform, int step) {
  return {5.0f + 8.0f * static_cast<float>(platform),
          12.0f + 0.01f * static_cast<float>(step % 50)};
}

void BuildEngineDeepRooms() {
  const Layout& l = TheLayout();
  for (int room = 0; room <= kKeptRooms; ++room) {
    engine::GameObject* container = engine::GameObject::Create("Room");
    auto make = [container](const char* name, b2Vec2 p) {
      engine::GameObject* go = engine::GameObject::Create(name, container);
      go->transform()->SetPosition({p.x, p.y, 0.0f});
      return go;
    };
    for (b2Vec2 p : l.walls) {
      make("Wall", p)->AddComponent<engine::BoxCollider2D>()->SetSize({kCell, kCell});
    }
    for (const Layout::Body& b : l.bodies) {
      engine::GameObject* go = make("Body", b.position);
      if (b.kind == 1) {
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(kLootRadius);
      } else {
        b2Vec2 size = BodySize(b.kind);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({size.x, size.y});
      }
      go->AddComponent<engine::Rigidbody2D>();
      engine::GameObject::Create("Sprite", go);
      engine::GameObject::Create("Shadow", go);
    }
    for (b2Vec2 p : l.triggers) {
      auto* box = make("Trigger", p)->AddComponent<engine::BoxCollider2D>();
      box->SetSize({1.0f, 1.0f});
      box->SetIsTrigger(true);
      box->gameObject()->AddComponent<TriggerCounter>();
    }
    for (int i = 0; i < kPlatforms; ++i) {
      engine::GameObject* go = make("Platform", PlatformAt(i, 0));
      go->AddComponent<engine::BoxCollider2D>()->SetSize({kPlatformSize.x, kPlatformSize.y});
      go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    if (room < kKeptRooms) container->SetActive(false);
  }
}

struct DeepWorlds {
  std::unique_ptr<engine::testing::Harness> harness;
  engine::PhysicsWorld* physics = nullptr;
  std::vector<engine::Transform*> platforms;
  std::unique_ptr<BareRoom> bare;
  std::vector<b2Body*> barePlatforms;
  int engineSteps = 0;
  int bareSteps = 0;

  DeepWorlds() : harness(std::make_unique<engine::testing::Harness>()) {
    harness->engine().scenes().Register("Deep", BuildEngineDeepRooms);
    harness->StartScene("Deep");
    physics = &harness->engine().physics();
    for (const auto& go : harness->engine().world().objects()) {
      if (go->name() == "Platform" && go->activeInHierarchy()) {
        platforms.push_back(go->transform());
      }
    }
    // The room in play, the kept rooms' bodies and the platforms.
    bare = std::make_unique<BareRoom>();
    for (int room = 0; room < kKeptRooms; ++room) {
      for (const Layout::Body& b : TheLayout().bodies) bare->AddBody(b, false);
    }
    for (int i = 0; i < kPlatforms; ++i) {
      b2BodyDef def;
      def.type = b2_kinematicBody;
      def.position = PlatformAt(i, 0);
      b2Body* body = bare->world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(kPlatformSize.x * 0.5f, kPlatformSize.y * 0.5f);
      body->CreateFixture(&box, 1.0f);
      barePlatforms.push_back(body);
    }
  }

  // The platforms move by code before each step, in both worlds alike.
  void StepEngine() {
    ++engineSteps;
    for (size_t i = 0; i < platforms.size(); ++i) {
      const b2Vec2 p = PlatformAt(static_cast<int>(i), engineSteps);
      platforms[i]->SetPosition({p.x, p.y, 0.0f});
    }
    physics->FixedStep(kStep);
  }
  void StepBare() {
    ++bareSteps;
    for (size_t i = 0; i < barePlatforms.size(); ++i) {
      barePlatforms[i]->SetTransform(PlatformAt(static_cast<int>(i), bareSteps), 0.0f);
      barePlatforms[i]->SetAwake(true);
    }
    bare->world.Step(kStep, engine::PhysicsWorld::kVelocityIterations,
                     engine::PhysicsWorld::kPositionIterations);
  }
};

// "ratio_awake" of the deep room over its first second, as BM_RoomStep's, and the same goal.
void BM_DeepRoomStep(benchmark::State& state) {
  double engineSeconds = 0.0, bareSeconds = 0.0;
  std::vector<double> ratios;
  for (auto _ : state) {
    auto worlds = std::make_unique<DeepWorlds>();
    double engineRun = 0.0, bareRun = 0.0;
    TimeSteps(*worlds, engineRun, bareRun);
    ratios.push_back(engineRun / bareRun);
    engineSeconds += engineRun;
    bareSeconds += bareRun;
  }
  const double steps = static_cast<double>(state.iterations()) * kTimedSteps;
  state.counters["engine_awake_us"] = engineSeconds * 1e6 / steps;
  state.counters["bare_awake_us"] = bareSeconds * 1e6 / steps;
  const double ratio = Median(ratios);
  state.counters["ratio_awake"] = ratio;
  state.counters["goal_met"] = ratio <= kGoal ? 1 : 0;
}
BENCHMARK(BM_DeepRoomStep)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
