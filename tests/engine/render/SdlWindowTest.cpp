// The real window, under a private Xvfb display: skipped where Xvfb is not installed.
#include <unistd.h>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/XvfbDisplay.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using engine::testing::KeepGlDriversLoaded;
using engine::testing::XvfbDisplay;

// Builds the scene that the window test samples pixel by pixel. Positions, sizes and colours here
// are tied to the points and hex values checked there, so change both together.
void BuildScene() {
  engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform()->SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<engine::Camera>();
  // These bytes are 10121e in hex, the value the test expects where nothing is drawn.
  cam->SetBackgroundColor(engine::Color::FromBytes(16, 18, 30));

  engine::GameObject* hero = engine::GameObject::Create("Hero");
  hero->transform()->SetPosition({-2, 0, 0});
  hero->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Rectangle({2, 2}, engine::Color::FromBytes(40, 200, 90))
          .WithOutline(engine::Color::black(), 0.08f));

  // The same picture turned: the accelerated renderer keeps it apart from the upright one,
  // filtered, while the upright one is copied unfiltered.
  engine::GameObject* turned = engine::GameObject::Create("Turned Hero");
  // At 36 pixels a unit this is 216 pixels left of the screen's centre and 90 below it, clear of
  // the upright hero.
  turned->transform()->SetPosition({-6, -2.5f, 0});
  turned->transform()->SetEulerAngles({0, 0, 45});
  turned->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Rectangle({2, 2}, engine::Color::FromBytes(40, 200, 90))
          .WithOutline(engine::Color::black(), 0.08f));

  engine::GameObject* orb = engine::GameObject::Create("Orb");
  orb->transform()->SetPosition({3, 1, 0});
  orb->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Ellipse({1.5f, 1.5f}, engine::Color::FromBytes(230, 180, 40)));

  engine::GameObject* label = engine::GameObject::Create("Title");
  label->transform()->SetPosition({0.5f, 0.9f, 0});
  auto* text = label->AddComponent<engine::ScreenText>();
  text->SetText("<b>Ashcrondel</b> <color=#ff8040>window test</color>");
  text->SetFontSize(28);
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetShadow(true);
}

struct WindowCase {
  const char* name;
  bool software;
};

// Names the case in test listings.
void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class SdlWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SdlWindow, DrawsTheSceneIntoARealWindow) {
  // Declared before the backend and the engine, so it is destroyed after them and the display
  // outlives the window opened on it.
  XvfbDisplay x;
  if (x.display().empty()) {
    GTEST_SKIP() << "Xvfb is not available";
  }
  // The environment has to be set before the backend is created, since SDL reads these when it
  // starts its video and audio. The dummy audio driver spares the test a sound device.
  setenv("DISPLAY", x.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::LogSink::Get().SetEchoToStderr(false);

  engine::SdlBackendOptions options;
  options.width = 640;
  options.height = 360;
  options.softwareRenderer = GetParam().software;
  std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Create(options);
  ASSERT_TRUE(backend) << "a window opens on the private display";
  // Ownership moves into the engine below, so this plain pointer is kept for the capture calls,
  // which stay inside the engine's block.
  engine::SdlBackend* window = backend.get();
  // Only the software request is checked; the other case makes no claim about which renderer it
  // was given.
  if (GetParam().software) {
    EXPECT_TRUE(window->softwareRenderer());
  }

  const engine::testing_storage::TempFolder dataDir("ashcrondel-render-window");
  // The picture and the hint live outside the block, so they can be checked once the engine and
  // its window are gone.
  std::optional<engine::PixelImage> shot;
  std::string filtering;
  {
    engine::EngineConfig config;
    config.headless = false;
    config.screenWidth = 640;
    config.screenHeight = 360;
    config.dataDir = dataDir.path();
    engine::Engine e(config, std::move(backend));
    e.scenes().Register("Window", BuildScene);
    e.StartScene(0);
    e.Frame();
    KeepGlDriversLoaded();
    // The capture is asked for before the frame it should take and collected after it. The frame
    // before this one lets the scene start and draw once.
    window->CaptureNextFrame();
    e.Frame();
    shot = window->TakeCapture();
    // Copied into a string at once, because SDL owns the text it returns.
    filtering = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  }
  engine::LogSink::Get().SetEchoToStderr(true);

  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 640);
  ASSERT_EQ(shot->height, 360);
  engine::Color background = engine::Color::FromBytes(16, 18, 30);
  // The hero and its turned copy cover about 72 x 72 pixels each, some 10368 together, so a frame
  // showing only the background falls far short.
  EXPECT_GT(shot->CountDifferentFrom(background), 10000) << "the frame is not blank";
  // 36 pixels a unit: the hero's centre is 72 pixels left of the screen's centre.
  EXPECT_EQ(shot->AtScreenPoint(320 - 72, 180).ToHex(), "28c85a");
  // Screen points count y upwards: the orb, 3 units right and 1 up, has its centre at +108, +36.
  // Its bytes 230, 180, 40 are e6b428.
  EXPECT_EQ(shot->AtScreenPoint(320 + 108, 180 + 36).ToHex(), "e6b428");
  EXPECT_EQ(shot->AtScreenPoint(20, 20).ToHex(), "10121e");
  // The hero's outline: black at its edge.
  EXPECT_EQ(shot->AtScreenPoint(320 - 72 - 35, 180).ToHex(), "000000");
  // The turned copy: its fill at its centre, its corner on the diagonal's end, and the
  // window's filtering as the window asked for it, for whatever is made next.
  EXPECT_EQ(shot->AtScreenPoint(320 - 216, 180 - 90).ToHex(), "28c85a");
  // Half the diagonal of the turned square is 36 * 1.414, about 51 pixels. So 60 pixels out is
  // background, while 48 lies in the outline at the corner; an unturned square would end at 36 and
  // show background there too.
  EXPECT_EQ(shot->AtScreenPoint(320 - 216 + 60, 180 - 90).ToHex(), "10121e");
  EXPECT_EQ(shot->AtScreenPoint(320 - 216 + 48, 180 - 90).ToHex(), "000000");
  EXPECT_EQ(filtering, "1");
}

// Both renderers are held to the same exact colours at the same points.
INSTANTIATE_TEST_SUITE_P(Renderers, SdlWindow,
                         ::testing::Values(WindowCase{"Accelerated", false},
                                           WindowCase{"Software", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
