// Cost of one frame of the loop with a busy scene: 2,000 behaviours with all three per-frame
// hooks, 500 pending invokes, and 100 objects made and 100 destroyed every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/Harness.h"

namespace {

// Times a whole frame of a crowded scene, and on their own two small operations, a Ref dereference
// and a component lookup. Each benchmark starts a scene on a fresh Harness before its timed loop,
// since objects are created through the running engine. In the frame benchmark Busy supplies the
// steady load of hooks and named invokes, while Churn swaps its batch of objects on every Update.
class Busy : public engine::Behaviour {
  ENGINE_COMPONENT(Busy)

 public:
  float value = 0.0f;
  void FixedUpdate() override { value += 0.5f; }
  void Update() override { value *= 0.99f; }
  void LateUpdate() override { value -= 0.1f; }
  // "Tick" must match the name passed to Invoke in BM_FrameLoop. The table is static, so all Busy
  // instances share one.
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table{engine::Method("Tick", &Busy::Tick)};
    return table;
  }
  void Tick() { value += 1.0f; }
};

class Churn : public engine::Behaviour {
  ENGINE_COMPONENT(Churn)

 public:
  std::vector<engine::Ref<engine::GameObject>> made;
  void Update() override {
    // The first Update finds the list empty and destroys nothing; from the second on, 100 go as
    // 100 come.
    for (auto& r : made) engine::Object::Destroy(r.get());
    made.clear();
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Spawned");
      go->AddComponent<Busy>();
      made.emplace_back(go);
    }
  }
};

void BM_FrameLoop(benchmark::State& state) {
  engine::testing::Harness h;
  h.engine().scenes().Register("Busy", [] {
    for (int i = 0; i < 2000; ++i) engine::GameObject::Create("B")->AddComponent<Busy>();
    engine::GameObject::Create("Churn")->AddComponent<Churn>();
  });
  h.StartScene("Busy");
  h.Step();
  std::vector<Busy*> busy;
  for (auto& go : h.engine().world().objects()) {
    if (auto* b = go->GetComponent<Busy>()) busy.push_back(b);
  }
  for (auto _ : state) {
    // Topping up is set-up work, so the clock stops for it.
    state.PauseTiming();
    // Keep 500 invokes pending: a tenth fire each frame and are topped up.
    while (h.engine().invokes().pendingCount() < 500) {
      busy[h.engine().invokes().pendingCount() % busy.size()]->Invoke("Tick", 0.1f);
    }
    state.ResumeTiming();
    h.Step();
  }
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMillisecond);

void BM_RefDereference(benchmark::State& state) {
  engine::testing::Harness h;
  h.engine().scenes().Register("S", [] {});
  h.StartScene("S");
  engine::Ref<Busy> ref(engine::GameObject::Create("A")->AddComponent<Busy>());
  // Without DoNotOptimize the compiler could drop the unused result and time an empty loop.
  for (auto _ : state) benchmark::DoNotOptimize(ref.get());
}
BENCHMARK(BM_RefDereference);

void BM_GetComponent(benchmark::State& state) {
  engine::testing::Harness h;
  h.engine().scenes().Register("S", [] {});
  h.StartScene("S");
  engine::GameObject* go = engine::GameObject::Create("A");
  // With Churn added first, the lookup has to tell two behaviour types apart.
  go->AddComponent<Churn>();
  go->AddComponent<Busy>();
  for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Busy>());
}
BENCHMARK(BM_GetComponent);

}  // namespace

BENCHMARK_MAIN();
