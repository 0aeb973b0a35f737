// Hit effects in a busy room: bursts of sparks and smoke against the room's walls, one frame
// at a time, with the particles bouncing off the walls (collision on) and, for comparison,
// flying through them (off). The difference is the cost of keeping effects inside the room:
// one line cast per live particle per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

namespace {

// A room of 20 x 8 three-unit cells walled round, with a pillar in the middle.
constexpr int kCellsX = 20;
constexpr int kCellsY = 8;
constexpr float kCell = 3.0f;
// Twelve emitters near the walls, each bursting 40 particles every tenth of a second: about
// 2,400 live particles at once, more than any real fight shows (chosen).
constexpr int kEmitters = 12;
constexpr int kBurst = 40;
constexpr int kFramesBetweenBursts = 6;
constexpr int kWarmUpFrames = 60;

void Wall(float x, float y) {
  engine::GameObject* go = engine::GameObject::Create("Wall");
  go->SetTag("Block");
  go->transform()->SetPosition({x, y, 0.0f});
  go->AddComponent<engine::BoxCollider2D>()->SetSize({kCell, kCell});
}

std::vector<engine::ParticleSystem*> BuildRoom(bool collide) {
  for (int x = -1; x <= kCellsX; ++x) {
    Wall(x * kCell, -kCell);
    Wall(x * kCell, kCellsY * kCell);
  }
  for (int y = 0; y < kCellsY; ++y) {
    Wall(-kCell, y * kCell);
    Wall(kCellsX * kCell, y * kCell);
  }
  Wall(kCellsX * kCell * 0.5f, kCellsY * kCell * 0.5f);
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({kCellsX * kCell * 0.5f, kCellsY * kCell * 0.5f, -10.0f});
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(kCellsY * kCell * 0.6f);

  std::vector<engine::ParticleSystem*> emitters;
  for (int i = 0; i < kEmitters; ++i) {
    auto* ps = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    ps->transform()->SetPosition({0.3f + (i % 6) * kCell * 3.0f, i < 6 ? 0.3f : 20.0f, 0.0f});
    ps->main().playOnAwake = false;
    ps->main().loop = false;
    ps->main().startLifetime = {0.3f, 1.0f};
    ps->main().startSpeed = {2.0f, 6.0f};
    ps->main().startSize = 0.1f;
    ps->main().gravityModifier = 0.5f;
    ps->main().simulationSpace = engine::ParticleSimulationSpace::World;
    ps->shape().shapeType = engine::ParticleShapeType::Circle;
    ps->shape().radius = 0.2f;
    ps->emission().enabled = false;
    ps->collision() = {
        .enabled = collide, .collidesWith = 1, .bounce = 0.3f, .lifetimeLoss = 0.25f};
    emitters.push_back(ps);
  }
  return emitters;
}

void BM_HitEffectsInARoom(benchmark::State& state) {
  const bool collide = state.range(0) != 0;
  engine::testing::Harness harness;
  std::vector<engine::ParticleSystem*> emitters;
  harness.engine().scenes().Register("Room", [&] { emitters = BuildRoom(collide); });
  harness.StartScene("Room");
  int frame = 0;
  auto step = [&] {
    if (frame++ % kFramesBetweenBursts == 0) {
      for (engine::ParticleSystem* ps : emitters) ps->Emit(kBurst);
    }
    harness.Step();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  int live = 0;
  for (auto _ : state) {
    step();
    live = 0;
    for (engine::ParticleSystem* ps : emitters) live += ps->particleCount();
  }
  state.counters["particles"] = live;
}
BENCHMARK(BM_HitEffectsInARoom)->Arg(0)->Arg(1)->ArgName("walls")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
