// Cost of drawing one busy frame with SDL's software renderer into an off-screen 1280x720
// picture: 1,500 sprites of every shape, 20 particle systems with 100 live particles each and
// 150 screen texts with rich text. Goal: under 8 ms a frame. Also the cost of measuring a
// 40-character rich text, from the layout cache and laid out afresh.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayouter.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kSprites = 1500;
constexpr int kParticleSystems = 20;
constexpr int kParticlesEach = 100;
constexpr int kTexts = 150;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// 40 characters a player reads, in three styles.
constexpr const char* kRichText =
    "<b>Souls</b>: <color=#ffd700>1,250</color> gathered on <i>the fourth day</i>!";

engine::Sprite LookFor(int i) {
  const engine::Color palette[] = {
      engine::Color::FromBytes(200, 60, 60), engine::Color::FromBytes(60, 160, 220),
      engine::Color::FromBytes(90, 200, 110), engine::Color::FromBytes(230, 190, 60),
      engine::Color::FromBytes(170, 90, 210)};
  engine::Color fill = palette[i % 5];
  engine::Vector2 size{0.5f + 0.1f * static_cast<float>(i % 4),
                       0.5f + 0.1f * static_cast<float>(i % 3)};
  engine::Color edge = engine::Color::black();
  switch (i % 4) {
    case 0:
      return engine::Sprite::Rectangle(size, fill).WithOutline(edge, 0.04f);
    case 1:
      return engine::Sprite::RoundedRectangle(size, 0.12f, fill).WithOutline(edge, 0.04f);
    case 2:
      return engine::Sprite::Ellipse(size, fill).WithOutline(edge, 0.04f);
    default:
      return engine::Sprite::Triangle(size, fill).WithOutline(edge, 0.04f);
  }
}

void BuildScene() {
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(10.0f);
  for (int i = 0; i < kSprites; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Sprite");
    float x = -17.0f + static_cast<float>(i % 50) * 0.7f;
    float y = -9.0f + static_cast<float>(i / 50) * 0.6f;
    go->transform()->SetPosition({x, y, 0});
    // Every tenth one is turned, as swinging weapons and tumbling loot are.
    if (i % 10 == 0) go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 25.0f));
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(LookFor(i));
    sr->SetSortingOrder(i % 7);
  }
  for (int i = 0; i < kParticleSystems; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Sparks");
    go->transform()->SetPosition({-15.0f + 1.5f * static_cast<float>(i), 0, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().startLifetime = 1000.0f;
    ps->main().startSpeed = 0.01f;
    ps->main().startSize = engine::ParticleRange(0.1f, 0.3f);
    ps->main().startColor = engine::Color::FromBytes(255, 160, 60);
    ps->shape().shapeType = engine::ParticleShapeType::Circle;
    ps->shape().radius = 2.0f;
    ps->emission().enabled = false;
    ps->Emit(kParticlesEach);
  }
  for (int i = 0; i < kTexts; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Label");
    go->transform()->SetPosition(
        {0.02f + 0.2f * static_cast<float>(i % 5), 0.98f - 0.032f * static_cast<float>(i / 5), 0});
    auto* t = go->AddComponent<engine::ScreenText>();
    t->SetText("<b>Souls</b> <color=#ffd700>" + std::to_string(100 + i) + "</color> <i>x" +
               std::to_string(i % 9) + "</i>");
    t->SetFontSize(16);
    t->SetShadow(i % 2 == 0);
  }
}

engine::testing::HarnessOptions Options() {
  engine::testing::HarnessOptions o;
  o.screenWidth = kWidth;
  o.screenHeight = kHeight;
  return o;
}

// The busy scene after its first frame, and an off-screen picture with warm caches.
struct BusyScene {
  BusyScene() : h(Options()), target(kWidth, kHeight) {
    h.engine().scenes().Register("Busy", BuildScene);
    h.StartScene("Busy");
    h.Step();
    Draw();
  }
  void Draw() { target.Draw(render().drawList(), render().fonts()); }
  engine::RenderWorld& render() { return h.engine().render(); }

  engine::testing::Harness h;
  engine::OffscreenTarget target;
};

void BM_DrawBusyFrameSoftware(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) scene.Draw();
  state.counters["drawItems"] = static_cast<double>(scene.render().drawList().items.size());
}
BENCHMARK(BM_DrawBusyFrameSoftware)->Unit(benchmark::kMillisecond);

// The whole frame: the loop, particles, visibility, the draw list, then the drawing.
void BM_WholeBusyFrame(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) {
    scene.h.Step();
    scene.Draw();
  }
}
BENCHMARK(BM_WholeBusyFrame)->Unit(benchmark::kMillisecond);

// From the layout cache, and laid out afresh each time (a text that changes every frame;
// glyph widths stay cached).
void BM_MeasureRichText(benchmark::State& state, bool cached) {
  engine::testing::Harness h;
  engine::TextLayouter& text = h.engine().render().text();
  engine::TextSettings settings;
  text.Measure(kRichText, settings);
  for (auto _ : state) {
    if (!cached) text.ClearCache();
    benchmark::DoNotOptimize(text.Measure(kRichText, settings));
  }
}
BENCHMARK_CAPTURE(BM_MeasureRichText, Cached, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MeasureRichText, Afresh, false)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
