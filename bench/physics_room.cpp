// One fixed step of a full room with its per-step queries, through the engine's physics and,
// for comparison in the same run, the same scene built directly in Box2D. The engine's cost
// over bare Box2D is the wrapper: transform sync, the layer filter and contact dispatch.
//
// Each iteration builds the room, drops the bodies and runs kSteps fixed steps while they fall
// and come to rest; the "per_step" counter is the average cost of one step with its queries.
// queries:0 runs the steps alone, to show the wrapper's share of the step itself.

#include <benchmark/benchmark.h>

#include <array>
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

// The room: 60 x 20 wall cells, 200 bodies, 50 triggers, and per step 400 overlap circles and
// 200 linecasts.
constexpr int kCellsX = 60;
constexpr int kCellsY = 20;
// Unit cells, a finer grid than the game's 3-unit cells: more wall shapes under every body.
constexpr float kCell = 1.0f;
constexpr int kBodies = 200;
constexpr int kTriggers = 50;
constexpr int kOverlaps = 400;
constexpr int kLinecasts = 200;
// Three seconds: long enough to fall, pile up and fall asleep (chosen).
constexpr int kSteps = 150;
constexpr float kStep = 0.02f;
constexpr float kQueryRadius = 1.5f;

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

  Layout() {
    // The wall block: the floor and everything below it, cell by cell.
    for (int y = 0; y < kCellsY; ++y) {
      for (int x = 0; x < kCellsX; ++x) walls.push_back({(x + 0.5f) * kCell, (y + 0.5f) * kCell});
    }
    float top = kCellsY * kCell;
    for (int i = 0; i < kBodies; ++i) {
      bodies.push_back({{4.0f + (i % 25) * 2.1f, top + 2.0f + (i / 25) * 1.6f}, i % 3});
    }
    for (int i = 0; i < kTriggers; ++i) {
      triggers.push_back({3.0f + (i % 25) * 2.2f, top + 1.0f + (i / 25) * 3.0f});
    }
    for (int i = 0; i < kOverlaps; ++i) {
      overlaps.push_back({1.0f + (i % 40) * 1.45f, top - 1.0f + (i / 40) * 1.2f});
    }
    for (int i = 0; i < kLinecasts; ++i) {
      float x = 2.0f + (i % 50) * 1.1f;
      float y = top + 0.5f + (i / 50) * 2.0f;
      lines.push_back({b2Vec2{x, y + 6.0f}, b2Vec2{x + 3.0f, y - 2.0f}});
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

void BM_EngineRoomStep(benchmark::State& state) {
  bool queries = state.range(0) != 0;
  std::array<engine::Collider2D*, 64> buffer{};
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = std::make_unique<engine::testing::Harness>();
    harness->engine().scenes().Register("Room", BuildEngineRoom);
    harness->StartScene("Room");
    engine::PhysicsWorld& physics = harness->engine().physics();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) {
      physics.FixedStep(kStep);
      if (queries) EngineQueries(buffer);
    }
    state.PauseTiming();
    harness.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineRoomStep)->ArgName("queries")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same room in plain Box2D, written the way one would without an engine around it.
struct BareRoom {
  b2World world{b2Vec2(0.0f, -9.81f)};

  BareRoom() {
    const Layout& l = TheLayout();
    for (b2Vec2 p : l.walls) AddStatic(p, {kCell, kCell}, false);
    for (const Layout::Body& b : l.bodies) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = b.position;
      // The engine's defaults: a touch of angular damping, and every body weighing 1.
      def.angularDamping = 0.05f;
      b2Body* body = world.CreateBody(&def);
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
    for (b2Vec2 p : l.triggers) AddStatic(p, {1.0f, 1.0f}, true);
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

void BM_Box2DRoomStep(benchmark::State& state) {
  bool queries = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto room = std::make_unique<BareRoom>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) {
      room->world.Step(kStep, engine::PhysicsWorld::kVelocityIterations,
                       engine::PhysicsWorld::kPositionIterations);
      if (queries) BareQueries(*room);
    }
    state.PauseTiming();
    room.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Box2DRoomStep)->ArgName("queries")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
