#include "engine/render/RenderWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <filesystem>
#include <variant>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/testing/DrawListRecord.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/engine/storage/TempFolder.h"

using engine::Color;
using engine::DrawShape;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

namespace {

// A sprite a test made, told apart by when it was made and by the fill it shows.
struct Drawn {
  engine::Ref<engine::SpriteRenderer> sprite;
  int created;
  std::string fill;
};

// The fills of these sprites in the order a sort from nothing gives: sorting layer, order,
// farther first, then creation.
std::vector<std::string> FreshSortFills(std::vector<Drawn> drawn) {
  auto key = [](const Drawn& d) {
    return std::make_tuple(engine::SortingLayers::IndexOf(d.sprite->sortingLayerName()),
                           d.sprite->sortingOrder(), -d.sprite->transform()->position().z,
                           d.created);
  };
  std::sort(drawn.begin(), drawn.end(),
            [&key](const Drawn& a, const Drawn& b) { return key(a) < key(b); });
  std::vector<std::string> fills;
  for (const Drawn& d : drawn) fills.push_back(d.fill);
  return fills;
}

class RenderWorldTest : public rendertest::RenderTest {
 protected:
  engine::RenderWorld& render() { return h.engine().render(); }
  // The fill colours of the shapes in the last frame, in drawing order.
  std::vector<std::string> ShapeFills() {
    std::vector<std::string> out;
    for (const engine::DrawItem& item : render().drawList().items) {
      if (const auto* s = std::get_if<DrawShape>(&item)) out.push_back(s->fill.ToHex());
    }
    return out;
  }
};

TEST_F(RenderWorldTest, SpritesDrawBySortingLayerThenOrderThenDistance) {
  engine::SortingLayers::Set({"Background", "Default", "Characters", "Effects"});
  rendertest::MakeCamera();
  auto make = [](const char* hex, const char* layer, int order, float z) {
    auto* sr = rendertest::MakeSprite(hex, {0, 0, z}, *Color::FromHex(hex));
    sr->SetSortingLayerName(layer);
    sr->SetSortingOrder(order);
  };
  make("000005", "Effects", 0, 0);
  make("000003", "Characters", 2, 0);
  make("000002", "Characters", 1, 0);
  make("000001", "Background", 50, 0);
  make("000004", "Characters", 2, -1);  // same layer and order, nearer the camera: on top
  h.Step();
  EXPECT_EQ(ShapeFills(),
            (std::vector<std::string>{"000001", "000002", "000003", "000004", "000005"}));
  EXPECT_EQ(engine::SortingLayers::IndexOf("Characters"), 2);
}

// The draw order starts from the last frame's: whatever changes between frames (orders,
// layers, depths, sprites coming, going and crossing the view's edges), each frame must draw
// exactly as a sort from nothing would.
TEST_F(RenderWorldTest, ADrawOrderKeptFromFrameToFrameIsTheOrderAFreshSortGives) {
  engine::SortingLayers::Set({"Background", "Default", "Characters"});
  const char* layers[] = {"Background", "Default", "Characters"};
  engine::Camera* camera = rendertest::MakeCamera();
  std::vector<Drawn> sprites;
  int created = 0;
  uint32_t noise = 12345;
  auto next = [&noise](uint32_t below) {
    noise = noise * 1664525u + 1013904223u;
    return (noise >> 8) % below;
  };
  auto make = [&] {
    // The creation count in the colour, to tell the shapes apart.
    const Color fill{static_cast<float>(created % 256) / 255.0f,
                     static_cast<float>(created / 256) / 255.0f, 0.5f, 1.0f};
    auto* sr = rendertest::MakeSprite("Piece",
                                      {static_cast<float>(next(300)) * 0.1f - 15.0f,
                                       static_cast<float>(next(100)) * 0.1f - 5.0f, 0.0f},
                                      fill, {0.5f, 0.5f});
    sprites.push_back({sr, created++, fill.ToHex()});
  };
  for (int i = 0; i < 300; ++i) make();
  for (int frame = 0; frame < 240; ++frame) {
    for (int change = 0; change < 1 + frame % 40; ++change) {
      engine::SpriteRenderer* sr =
          sprites[next(static_cast<uint32_t>(sprites.size()))].sprite.get();
      switch (next(4)) {
        case 0:
          sr->SetSortingOrder(static_cast<int>(next(5)));
          break;
        case 1:
          sr->SetSortingLayerName(layers[next(3)]);
          break;
        case 2: {
          engine::Vector3 at = sr->transform()->position();
          sr->transform()->SetPosition({at.x, at.y, static_cast<float>(next(3))});
          break;
        }
        default:
          break;
      }
    }
    if (frame % 7 == 0) {
      const size_t gone = next(static_cast<uint32_t>(sprites.size()));
      GameObject::Destroy(sprites[gone].sprite->gameObject());
      sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    for (int i = 0; i < (frame % 30 == 0 ? 60 : frame % 3); ++i) make();
    // Back and forth across the field.
    const float x = 8.0f * std::sin(static_cast<float>(frame) * 0.05f);
    camera->transform()->SetPosition({x, 0.0f, -10.0f});
    h.Step();

    std::vector<Drawn> seen;
    for (const Drawn& d : sprites) {
      if (d.sprite->isVisible()) seen.push_back(d);
    }
    ASSERT_EQ(ShapeFills(), FreshSortFills(seen)) << "frame " << frame;
  }
}

// Each frame's list is built from the last frame's (its order, the shapes of sprites that only
// moved, the renderers some camera sees): whatever changes between frames, it must be, to the
// last bit, the list built from nothing. Two cameras, one turned and zoomed, see a field of
// sprites of every shape that move, turn, shrink to nothing, mirror, flip, fade, change look,
// layer and order, come, go and switch off and on; the cameras travel and zoom; screen texts
// change depth, a few or many at once.
TEST_F(RenderWorldTest, EveryFrameDrawsTheListBuiltFromNothing) {
  engine::SortingLayers::Set({"Background", "Default", "Characters"});
  const char* layers[] = {"Background", "Default", "Characters"};
  engine::Camera* main = rendertest::MakeCamera();
  engine::Camera* corner = rendertest::MakeCamera({2.0f, 1.0f, -10.0f}, 3.0f, "Untagged");
  corner->SetRect({0.7f, 0.7f, 0.3f, 0.3f});
  corner->SetDepth(1.0f);
  corner->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30.0f));
  uint32_t noise = 777;
  auto next = [&noise](uint32_t below) {
    noise = noise * 1664525u + 1013904223u;
    return (noise >> 8) % below;
  };
  auto look = [&next]() {
    const Color fill = Color::FromBytes(static_cast<uint8_t>(next(256)), 90, 200);
    switch (next(5)) {
      case 0:
        return engine::Sprite::Rectangle({0.6f, 0.4f}, fill).WithOutline(Color::black(), 0.05f);
      case 1:
        return engine::Sprite::RoundedRectangle({0.5f, 0.5f}, 0.1f, fill);
      case 2:
        return engine::Sprite::Ellipse({0.4f, 0.7f}, fill).WithPivot({0.2f, 0.9f});
      case 3:
        return engine::Sprite::Triangle({0.5f, 0.5f}, fill);
      default:
        return engine::Sprite::Polygon({0.8f, 0.8f}, {{0, 0}, {1, 0}, {0.5f, 1}, {0.2f, 0.6f}},
                                       fill);
    }
  };
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
  auto make = [&] {
    auto* sr = rendertest::MakeSprite("Piece",
                                      {static_cast<float>(next(200)) * 0.1f - 10.0f,
                                       static_cast<float>(next(100)) * 0.1f - 5.0f, 0.0f},
                                      Color::white());
    sr->SetSprite(look());
    sprites.emplace_back(sr);
  };
  for (int i = 0; i < 250; ++i) make();
  // Some ride on a parent that turns and travels.
  GameObject* cart = GameObject::Create("Cart");
  for (int i = 0; i < 20; ++i)
    sprites[static_cast<size_t>(i)]->transform()->SetParent(cart->transform());
  // More than a screen usually holds, so that their sort meets long runs out of order too.
  std::vector<engine::ScreenText*> texts;
  for (int i = 0; i < 80; ++i) {
    GameObject* go = GameObject::Create("Label");
    go->transform()->SetPosition({0.01f * static_cast<float>(i), 0.9f, 0.0f});
    texts.push_back(go->AddComponent<engine::ScreenText>());
    texts.back()->SetText("Label " + std::to_string(i));
  }

  for (int frame = 0; frame < 200; ++frame) {
    // Quiet frames, where only the cameras travel, alternate with busy ones.
    const int changes = frame % 5 == 0 ? 0 : 1 + frame % 25;
    for (int change = 0; change < changes; ++change) {
      engine::SpriteRenderer* sr = sprites[next(static_cast<uint32_t>(sprites.size()))].get();
      if (!sr) continue;
      engine::Transform* t = sr->transform();
      const engine::Vector3 at = t->position();
      switch (next(11)) {
        case 0:
          t->SetPosition({at.x + 0.1f, at.y, static_cast<float>(next(3))});
          break;
        case 1:
          t->SetRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(next(360))));
          break;
        case 2: {
          // Mirrored, squashed, or too thin to draw.
          const float sizes[] = {-1.0f, 0.5f, 0.0f, 2.0f};
          t->SetLocalScale({sizes[next(4)], next(2) == 0 ? 1.0f : 1.5f, 1.0f});
          break;
        }
        case 3:
          sr->SetFlipX(!sr->flipX());
          break;
        case 4:
          sr->SetFlipY(!sr->flipY());
          break;
        case 5:
          sr->SetColor(Color::white().WithAlpha(static_cast<float>(next(10)) * 0.1f));
          break;
        case 6:
          sr->SetSprite(look());
          break;
        case 7:
          sr->SetSortingOrder(static_cast<int>(next(4)));
          break;
        case 8:
          sr->SetSortingLayerName(layers[next(3)]);
          break;
        case 9:
          sr->SetEnabled(!sr->enabled());
          break;
        default:
          GameObject::Destroy(sr->gameObject());
          break;
      }
    }
    for (int i = 0; i < (frame % 20 == 0 ? 30 : frame % 2); ++i) make();
    const float f = static_cast<float>(frame);
    cart->transform()->SetPosition({3.0f * std::sin(f * 0.1f), 0.0f, 0.0f});
    cart->transform()->SetRotation(engine::Quaternion::Euler(0, 0, f * 3.0f));
    main->transform()->SetPosition({6.0f * std::sin(f * 0.04f), std::cos(f * 0.05f), -10.0f});
    if (frame % 50 == 25) main->SetOrthographicSize(frame % 100 == 25 ? 6.0f : 5.0f);
    if (frame % 30 == 0) corner->transform()->SetRotation(engine::Quaternion::Euler(0, 0, f));
    for (int i = 0; i < (frame % 9 == 0 ? 1 : 0) + (frame % 40 == 0 ? 60 : 0); ++i) {
      engine::Transform* t = texts[next(static_cast<uint32_t>(texts.size()))]->transform();
      const engine::Vector3 at = t->position();
      t->SetPosition({at.x, at.y, static_cast<float>(next(3))});
    }
    h.Step();

    const std::vector<std::string> kept = engine::testing::RecordDrawList(render().drawList());
    ASSERT_EQ(engine::testing::FirstDifference(
                  kept, engine::testing::RecordDrawList(render().DrawListAfresh())),
              "")
        << "frame " << frame;
    // Built again, the kept list still stands as the frame's.
    ASSERT_EQ(engine::testing::RecordDrawList(render().drawList()), kept) << "frame " << frame;
  }
}

// Renderers join and leave the draw lists in batches, settled before the next frame draws.
// Whole rooms of them switch off and on at once, some switch off and on again within the
// frame, some go while they wait to join or leave: every frame must still draw each renderer
// that is on exactly once, in the order a sort from nothing gives, and no other.
TEST_F(RenderWorldTest, RoomsSwitchingOffAndOnTogetherDrawAsAFreshSortGives) {
  engine::SortingLayers::Set({"Background", "Default", "Characters"});
  const char* layers[] = {"Background", "Default", "Characters"};
  rendertest::MakeCamera();
  std::vector<Drawn> sprites;
  std::vector<GameObject*> rooms;
  int created = 0;
  uint32_t noise = 2024;
  auto next = [&noise](uint32_t below) {
    noise = noise * 1664525u + 1013904223u;
    return (noise >> 8) % below;
  };
  // All in view, so that what draws is exactly what is on.
  auto make = [&](GameObject* room) {
    const Color fill{static_cast<float>(created % 256) / 255.0f,
                     static_cast<float>(created / 256) / 255.0f, 0.25f, 1.0f};
    auto* sr = rendertest::MakeSprite(
        "Piece",
        {static_cast<float>(next(160)) * 0.1f - 8.0f, static_cast<float>(next(90)) * 0.1f - 4.5f,
         static_cast<float>(next(3))},
        fill, {0.2f, 0.2f});
    sr->SetSortingLayerName(layers[next(3)]);
    sr->SetSortingOrder(static_cast<int>(next(3)));
    if (room) sr->transform()->SetParent(room->transform());
    sprites.push_back({sr, created++, fill.ToHex()});
  };
  for (int r = 0; r < 8; ++r) {
    rooms.push_back(GameObject::Create("Room"));
    for (int i = 0; i < 120; ++i) make(rooms.back());
  }
  for (int i = 0; i < 40; ++i) make(nullptr);
  auto anySprite = [&]() -> engine::SpriteRenderer* {
    return sprites[next(static_cast<uint32_t>(sprites.size()))].sprite.get();
  };
  for (int frame = 0; frame < 120; ++frame) {
    // Rooms off and on, some of them off and on again before the frame draws.
    for (int change = 0; change < 3; ++change) {
      GameObject* room = rooms[next(static_cast<uint32_t>(rooms.size()))];
      switch (next(3)) {
        case 0:
          room->SetActive(!room->activeSelf());
          break;
        case 1:
          room->SetActive(false);
          room->SetActive(true);
          break;
        default:
          room->SetActive(true);
          room->SetActive(false);
          break;
      }
    }
    // Single renderers switched off, on, or off and on again.
    for (int change = 0; change < 20; ++change) {
      engine::SpriteRenderer* sr = anySprite();
      if (!sr) continue;
      const bool on = sr->enabled();
      sr->SetEnabled(!on);
      if (next(2) == 0) sr->SetEnabled(on);
    }
    // New ones, in rooms on and off; some go again in the frame they came, some just after
    // switching off.
    for (int i = 0; i < static_cast<int>(next(30)); ++i) {
      make(next(4) == 0 ? nullptr : rooms[next(static_cast<uint32_t>(rooms.size()))]);
    }
    for (int gone = 0; gone < 4; ++gone) {
      engine::SpriteRenderer* sr = next(2) == 0 ? sprites.back().sprite.get() : anySprite();
      if (!sr) continue;
      if (next(2) == 0) sr->SetEnabled(false);
      GameObject::Destroy(sr->gameObject());
    }
    h.Step();
    std::erase_if(sprites, [](const Drawn& d) { return !d.sprite; });

    std::vector<Drawn> on;
    for (const Drawn& d : sprites) {
      const bool listed = d.sprite->enabled() && d.sprite->gameObject()->activeInHierarchy();
      ASSERT_EQ(d.sprite->isVisible(), listed) << "frame " << frame << ", sprite " << d.created;
      if (listed) on.push_back(d);
    }
    ASSERT_EQ(ShapeFills(), FreshSortFills(on)) << "frame " << frame;
  }
}

// A renderer switched off and on again before the frame draws is drawn once, in the place its
// creation gives it, whether it was drawn before or was still waiting to join.
TEST_F(RenderWorldTest, SwitchedOffAndOnAgainWithinAFrameIsDrawnOnceInItsPlace) {
  rendertest::MakeCamera();
  std::vector<engine::SpriteRenderer*> row;
  for (const char* hex : {"000001", "000002", "000003"}) {
    row.push_back(rendertest::MakeSprite(hex, {0, 0, 0}, *Color::FromHex(hex)));
  }
  h.Step();
  row[1]->gameObject()->SetActive(false);
  row[1]->gameObject()->SetActive(true);
  engine::SpriteRenderer* late =
      rendertest::MakeSprite("000004", {0, 0, 0}, Color::FromBytes(0, 0, 4));
  late->SetEnabled(false);
  late->SetEnabled(true);
  row[0]->SetEnabled(false);
  row[0]->SetEnabled(true);
  row[0]->SetEnabled(false);
  h.Step();
  EXPECT_EQ(ShapeFills(), (std::vector<std::string>{"000002", "000003", "000004"}));
  row[0]->SetEnabled(true);
  h.Step();
  EXPECT_EQ(ShapeFills(), (std::vector<std::string>{"000001", "000002", "000003", "000004"}));
}

// The scene goes while renderers wait to join and others have just left: the next frames must
// not touch them (the sanitizer build tells a freed renderer read from a batch).
TEST_F(RenderWorldTest, RenderersThatGoWhileTheirChangeWaitsAreNeverTouchedAgain) {
  rendertest::MakeCamera();
  GameObject* room = GameObject::Create("Room");
  for (int i = 0; i < 50; ++i) {
    rendertest::MakeSprite("Old", {0, 0, 0}, Color::red())
        ->transform()
        ->SetParent(room->transform());
  }
  h.Step();
  room->SetActive(false);
  for (int i = 0; i < 50; ++i) rendertest::MakeSprite("New", {0, 0, 0}, Color::red());
  h.StartScene("Empty");
  rendertest::MakeCamera();
  rendertest::MakeSprite("Next", {0, 0, 0}, Color::blue());
  h.Step(2);
  EXPECT_EQ(ShapeFills(), (std::vector<std::string>{"0000ff"}));
}

// Turns rooms off and on when its own sprite comes into view.
class SwitchesRooms : public engine::Behaviour {
  ENGINE_COMPONENT(SwitchesRooms)

 public:
  engine::Ref<GameObject> off;
  engine::Ref<GameObject> on;
  void OnBecameVisible() override {
    off->SetActive(false);
    on->SetActive(true);
  }
};

TEST_F(RenderWorldTest,
       WhatAVisibilityCallbackSwitchesOnDrawsThatFrameAndWhatItSwitchesOffDoesNot) {
  rendertest::MakeCamera();
  auto room = [](const char* hex, bool active) {
    GameObject* go = GameObject::Create(hex);
    for (int i = 0; i < 3; ++i) {
      rendertest::MakeSprite(hex, {static_cast<float>(i), 0, 0}, *Color::FromHex(hex))
          ->transform()
          ->SetParent(go->transform());
    }
    go->SetActive(active);
    return go;
  };
  GameObject* left = room("000001", true);
  GameObject* entered = room("000002", false);
  engine::SpriteRenderer* door =
      rendertest::MakeSprite("000003", {30, 0, 0}, Color::FromBytes(0, 0, 3));
  auto* switcher = door->gameObject()->AddComponent<SwitchesRooms>();
  switcher->off = left;
  switcher->on = entered;
  h.Step();
  EXPECT_EQ(ShapeFills(), (std::vector<std::string>{"000001", "000001", "000001"}));
  door->transform()->SetPosition({0, 2, 0});
  h.Step();
  EXPECT_EQ(ShapeFills(), (std::vector<std::string>{"000002", "000002", "000002", "000003"}));
}

TEST_F(RenderWorldTest, UnknownSortingLayerWarnsOnceAndDrawsInDefault) {
  engine::SortingLayers::Set({"Back", "Front"});
  EXPECT_EQ(engine::SortingLayers::names(), (std::vector<std::string>{"Default", "Back", "Front"}));
  rendertest::MakeCamera();
  rendertest::MakeSprite("A", {0, 0, 0}, Color::red())->SetSortingLayerName("Nope");
  h.Step(3);
  EXPECT_EQ(h.LogCount("Sorting layer 'Nope' does not exist"), 1u);
}

TEST_F(RenderWorldTest, CamerasDrawInDepthOrderEachClearingItsViewport) {
  engine::Camera* top = rendertest::MakeCamera();
  top->SetDepth(5);
  top->SetBackgroundColor(Color::blue());
  top->SetRect({0.75f, 0.75f, 0.25f, 0.25f});
  engine::Camera* back = rendertest::MakeCamera();
  back->SetDepth(-1);
  back->SetBackgroundColor(Color::green());
  rendertest::MakeSprite("A", {0, 0, 0}, Color::red());
  h.Step();
  std::vector<std::string> fills;
  for (const engine::DrawItem& item : render().drawList().items) {
    if (const auto* f = std::get_if<engine::DrawFill>(&item)) fills.push_back(f->color.ToHex());
    if (const auto* s = std::get_if<DrawShape>(&item)) fills.push_back(s->fill.ToHex());
  }
  // The back camera clears and draws the sprite, then the small one on top does the same.
  EXPECT_EQ(fills, (std::vector<std::string>{"00ff00", "ff0000", "0000ff", "ff0000"}));
}

TEST_F(RenderWorldTest, RectTransformPlacesInTheParentRect) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>()->SetScaleFactor(2.0f);
  GameObject* panel = GameObject::Create("Panel", canvasObject);
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  // Stretched over the canvas's right half, 10 units in from each edge.
  panelRect->SetAnchorMin({0.5f, 0.0f});
  panelRect->SetAnchorMax({1.0f, 1.0f});
  panelRect->SetSizeDelta({-20.0f, -20.0f});
  GameObject* icon = GameObject::Create("Icon", panel);
  auto* iconRect = icon->AddComponent<engine::RectTransform>();
  iconRect->SetAnchorMin({0.0f, 1.0f});
  iconRect->SetAnchorMax({0.0f, 1.0f});
  iconRect->SetPivot({0.0f, 1.0f});
  iconRect->SetAnchoredPosition({5.0f, -5.0f});
  iconRect->SetSizeDelta({40.0f, 30.0f});

  // Canvas units are 2 pixels: the canvas is 640x360 units.
  Rect p = panelRect->GetScreenRect();
  EXPECT_FLOAT_EQ(p.x, 2.0f * 330.0f);
  EXPECT_FLOAT_EQ(p.y, 2.0f * 10.0f);
  EXPECT_FLOAT_EQ(p.width, 2.0f * 300.0f);
  EXPECT_FLOAT_EQ(p.height, 2.0f * 340.0f);
  Rect i = iconRect->GetScreenRect();
  EXPECT_FLOAT_EQ(i.x, 2.0f * 335.0f);
  EXPECT_FLOAT_EQ(i.y, 2.0f * (350.0f - 5.0f - 30.0f));
  EXPECT_FLOAT_EQ(i.width, 80.0f);
  EXPECT_FLOAT_EQ(i.height, 60.0f);

  icon->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
  EXPECT_FLOAT_EQ(iconRect->GetScreenRect().width, 160.0f) << "scaled about the pivot";
  EXPECT_FLOAT_EQ(iconRect->GetScreenRect().x, i.x);
}

TEST_F(RenderWorldTest, CanvasGroupsFadeEverythingBelowThem) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  GameObject* panel = GameObject::Create("Panel", canvasObject);
  panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  panel->AddComponent<engine::UIImage>()->SetColor(Color(1, 0, 0, 1));
  GameObject* inner = GameObject::Create("Inner", panel);
  inner->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  auto* label = inner->AddComponent<engine::UIText>();
  label->SetText("Hi");
  h.Step();
  std::vector<float> alphas;
  for (const engine::DrawItem& item : render().drawList().items) {
    if (const auto* s = std::get_if<DrawShape>(&item)) alphas.push_back(s->fill.a);
    if (const auto* t = std::get_if<engine::DrawText>(&item)) alphas.push_back(t->color.a);
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.25f}));
}

TEST_F(RenderWorldTest, UITextWrapsAtItsRectAndReportsItsRect) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  GameObject* box = GameObject::Create("Box", canvasObject);
  auto* rect = box->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({120.0f, 200.0f});
  auto* text = box->AddComponent<engine::UIText>();
  text->SetText("The quick brown fox jumps over the lazy dog");
  text->SetAlignment(engine::TextAnchor::UpperCenter);
  Rect r = text->GetTextRect();
  EXPECT_LE(r.width, 120.0f);
  EXPECT_GE(r.height, 2.0f * text->preferredHeight()) << "wrapped onto several lines";
  EXPECT_GT(text->preferredWidth(), 120.0f);
  Rect box2 = rect->GetScreenRect();
  EXPECT_FLOAT_EQ(r.y + r.height, box2.y + box2.height) << "hugs the top";
  EXPECT_NEAR(r.x + r.width / 2, box2.x + box2.width / 2, 0.5f) << "centred";
}

TEST_F(RenderWorldTest, ScreenElementsDrawByDepthThenCreation) {
  auto make = [](const char* hex, float z) {
    GameObject* go = GameObject::Create(hex);
    go->transform()->SetPosition({0.5f, 0.5f, z});
    auto* t = go->AddComponent<engine::ScreenTexture>();
    t->SetPixelInset({0, 0, 10, 10});
    t->SetColor(*Color::FromHex(hex));
  };
  make("000003", 2);
  make("000001", 0);
  make("000002", 0);
  h.Step();
  EXPECT_EQ(ShapeFills(), (std::vector<std::string>{"000001", "000002", "000003"}));
}

TEST_F(RenderWorldTest, ScreenSizeFollowsTheDevice) {
  engine::Camera* cam = rendertest::MakeCamera();
  engine::Screen::SetResolution(800, 600, false);
  EXPECT_FLOAT_EQ(cam->pixelRect().width, 800.0f);
  h.Step();
  EXPECT_EQ(render().drawList().width, 800);
  EXPECT_EQ(render().drawList().height, 600);
}

// --screenshot: the last frame, drawn by the software renderer without any display.
TEST_F(RenderWorldTest, ScreenshotShowsTheLastFrame) {
  engine::Camera* cam = rendertest::MakeCamera();
  cam->SetBackgroundColor(Color::FromBytes(20, 24, 40));
  rendertest::MakeSprite("Hero", {0, 0, 0}, Color::FromBytes(220, 40, 40), {2, 2});
  GameObject* label = GameObject::Create("Label");
  label->transform()->SetPosition({0.05f, 0.95f, 0});
  auto* text = label->AddComponent<engine::ScreenText>();
  text->SetText("<b>Ashes</b> <color=#ffd700>120</color>");
  text->SetFontSize(32);
  h.Step();

  const engine::testing_storage::TempFolder folder("ashcrondel-render-shot");
  const std::string path = folder.File("shot.png");
  ASSERT_TRUE(render().WriteScreenshot(path));
  std::optional<engine::PixelImage> image = engine::PixelImage::LoadPng(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1280);
  EXPECT_EQ(image->height, 720);
  // The sprite covers 2 units = 144 pixels around the centre.
  EXPECT_EQ(image->AtScreenPoint(640, 360).ToHex(), "dc2828");
  EXPECT_EQ(image->AtScreenPoint(640 + 60, 360 - 60).ToHex(), "dc2828");
  EXPECT_EQ(image->AtScreenPoint(100, 100).ToHex(), "141828");
  // Text pixels inside the label's rect.
  Rect r = text->GetScreenRect();
  int lit = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      Color c = image->AtScreenPoint(static_cast<float>(x), static_cast<float>(y));
      if (c.r > 0.6f && c.g > 0.6f) ++lit;
    }
  }
  EXPECT_GT(lit, 100);
}

struct TurnCase {
  const char* name;
  engine::Vector3 scale;
  float angle;
  bool flipX;
  // Which quadrant around the sprite's centre holds its right angle: +1 right/up, -1 left/down.
  int cornerX;
  int cornerY;
};

// Names the case in test listings.
void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.name;
}

class TurnedSprites : public RenderWorldTest, public ::testing::WithParamInterface<TurnCase> {};

// A right triangle with its square corner at the bottom-left, turned and mirrored.
TEST_P(TurnedSprites, LandWhereTheTransformPutsThem) {
  const TurnCase& c = GetParam();
  rendertest::MakeCamera()->SetBackgroundColor(Color::black());
  auto* sr = rendertest::MakeSprite("Wedge", {0, 0, 0}, Color::white(), {2, 2});
  sr->SetSprite(engine::Sprite::Polygon({2, 2}, {{0, 0}, {1, 0}, {0, 1}}, Color::white()));
  sr->SetFlipX(c.flipX);
  sr->transform()->SetLocalScale(c.scale);
  sr->transform()->SetRotation(engine::Quaternion::Euler(0, 0, c.angle));
  h.Step();
  engine::PixelImage image = render().RenderLastFrame();
  // 72 pixels a unit: 50 pixels from the centre is well inside the corner's half.
  auto lit = [&](int dx, int dy) {
    return image.AtScreenPoint(640.0f + dx * 50.0f, 360.0f + dy * 50.0f).r > 0.5f;
  };
  EXPECT_TRUE(lit(c.cornerX, c.cornerY));
  EXPECT_FALSE(lit(-c.cornerX, -c.cornerY));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedSprites,
    ::testing::Values(TurnCase{"AsDrawn", {1, 1, 1}, 0, false, -1, -1},
                      TurnCase{"FacingLeft", {-1, 1, 1}, 0, false, 1, -1},
                      TurnCase{"FlipX", {1, 1, 1}, 0, true, 1, -1},
                      TurnCase{"UpsideDown", {1, -1, 1}, 0, false, -1, 1},
                      TurnCase{"QuarterTurn", {1, 1, 1}, 90, false, 1, -1},
                      TurnCase{"HalfTurnFacingLeft", {-1, 1, 1}, 180, false, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderWorldTest, ScreenshotWithoutAFrameDrawsTheSceneAsItIs) {
  rendertest::MakeCamera()->SetBackgroundColor(Color::FromBytes(0, 0, 255));
  engine::PixelImage image = render().RenderLastFrame();
  EXPECT_EQ(image.AtScreenPoint(10, 10).ToHex(), "0000ff");
}

TEST_F(RenderWorldTest, LinesAndParticlesReachTheDrawList) {
  rendertest::MakeCamera();
  GameObject* go = GameObject::Create("Beam");
  auto* line = go->AddComponent<engine::LineRenderer>();
  line->SetPositions({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}});
  line->SetWidth(0.2f);
  auto* sparks = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
  sparks->emission().enabled = false;
  sparks->Emit(5);
  h.Step();
  int strips = 0;
  size_t dots = 0;
  for (const engine::DrawItem& item : render().drawList().items) {
    if (const auto* s = std::get_if<engine::DrawStrip>(&item)) {
      ++strips;
      EXPECT_EQ(s->vertices.size(), 6u);
      EXPECT_EQ(s->indices.size(), 12u);
    }
    if (const auto* p = std::get_if<engine::DrawParticles>(&item)) dots += p->dots.size();
  }
  EXPECT_EQ(strips, 1);
  EXPECT_EQ(dots, 5u);
  EXPECT_TRUE(line->isVisible());
}

// Acts on others from inside a frame: from Update, before particles and trails move, and from
// the callback of its sprite coming into view, after they moved, while visibility walks the
// renderers. Each act is done once.
class Stagehand : public engine::Behaviour {
  ENGINE_COMPONENT(Stagehand)

 public:
  std::vector<std::function<void()>> onUpdate, onSeen;
  void Update() override {
    for (auto& act : std::exchange(onUpdate, {})) act();
  }
  void OnBecameVisible() override {
    for (auto& act : std::exchange(onSeen, {})) act();
  }
};

// Particle systems and trails move on their own, and the frame moves only those from a list of
// their own: it must hold each one that is on, once, however and whenever it came or went, and
// never one that is gone (the sanitizer build tells one freed and touched). Each row plays a
// story over six frames, and says what its renderer did in each: 'm' moved, '.' stood still
// (off, or not made yet), 'x' gone by the frame's end. A particle's age is the time it moved;
// a trail whose object travels a unit a frame drops a point each frame it moves.
TEST_F(RenderWorldTest, ParticlesAndTrailsMoveInEveryFrameTheyAreOnAndInNoOther) {
  rendertest::MakeCamera();
  struct Played {
    engine::Ref<engine::Renderer> renderer;
    float moved = 0.0f;
  };
  // What a row does before each frame, given the frame's stagehand.
  using Story = std::function<void(int frame, Played& played, Stagehand& hand)>;
  auto makeSparks = [](Played& played) {
    auto* ps = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    ps->main().startLifetime = 100.0f;
    ps->emission().enabled = false;
    ps->Emit(1);
    played.renderer = ps;
  };
  auto makeTrail = [](Played& played) {
    played.renderer = GameObject::Create("Streak")->AddComponent<engine::TrailRenderer>();
  };
  auto madeFirst = [makeSparks](std::function<void(int, Played&, Stagehand&)> then) -> Story {
    return [makeSparks, then](int frame, Played& played, Stagehand& hand) {
      if (frame == 0) makeSparks(played);
      then(frame, played, hand);
    };
  };
  auto object = [](Played& played) { return played.renderer->gameObject(); };
  struct Row {
    const char* story;
    const char* did;
    Story before;
  };
  const Row rows[] = {
      {"always on", "mmmmmm", madeFirst([](int, Played&, Stagehand&) {})},
      {"switched off, then on two frames later", "m..mmm",
       madeFirst([](int frame, Played& played, Stagehand&) {
         if (frame == 1 || frame == 3) played.renderer->SetEnabled(frame == 3);
       })},
      {"its object switched off and on again between frames", "mmmmmm",
       madeFirst([object](int frame, Played& played, Stagehand&) {
         if (frame != 2) return;
         object(played)->SetActive(false);
         object(played)->SetActive(true);
       })},
      {"switched off by a callback", "mm....",
       madeFirst([object](int frame, Played& played, Stagehand& hand) {
         GameObject* go = object(played);
         if (frame == 1) hand.onSeen.push_back([go] { go->SetActive(false); });
       })},
      {"made switched off, switched on by a callback", "..mmmm",
       madeFirst([object](int frame, Played& played, Stagehand& hand) {
         GameObject* go = object(played);
         if (frame == 0) go->SetActive(false);
         if (frame == 1) hand.onSeen.push_back([go] { go->SetActive(true); });
       })},
      {"destroyed by a callback", "mxxxxx",
       madeFirst([object](int frame, Played& played, Stagehand& hand) {
         GameObject* go = object(played);
         if (frame == 1) hand.onSeen.push_back([go] { GameObject::Destroy(go); });
       })},
      {"made in Update", "..mmmm",
       [makeSparks](int frame, Played& played, Stagehand& hand) {
         if (frame == 2) hand.onUpdate.push_back([&played, makeSparks] { makeSparks(played); });
       }},
      {"made by a callback", "...mmm",
       [makeSparks](int frame, Played& played, Stagehand& hand) {
         if (frame == 2) hand.onSeen.push_back([&played, makeSparks] { makeSparks(played); });
       }},
      {"a trail switched off and on again a frame later", "m.mmmm",
       [makeTrail](int frame, Played& played, Stagehand&) {
         if (frame == 0) makeTrail(played);
         if (frame == 1 || frame == 2) played.renderer->SetEnabled(frame == 2);
         played.renderer->transform()->SetPosition({static_cast<float>(frame), 0.0f, 0.0f});
       }},
  };
  std::vector<Played> played(std::size(rows));
  for (int frame = 0; frame < 6; ++frame) {
    auto* hand = rendertest::MakeSprite("Stagehand", {0, 0, 0}, Color::white())
                     ->gameObject()
                     ->AddComponent<Stagehand>();
    for (size_t i = 0; i < std::size(rows); ++i) {
      if (frame == 0 || rows[i].did[frame - 1] != 'x') rows[i].before(frame, played[i], *hand);
    }
    h.Step();
    const auto dt = static_cast<float>(h.engine().time().deltaTime);
    for (size_t i = 0; i < std::size(rows); ++i) {
      const char did = rows[i].did[frame];
      const auto* trail = dynamic_cast<const engine::TrailRenderer*>(played[i].renderer.get());
      played[i].moved += did != 'm' ? 0.0f : trail ? 1.0f : dt;
      SCOPED_TRACE(std::string(rows[i].story) + ", frame " + std::to_string(frame));
      if (did == 'x') {
        EXPECT_FALSE(played[i].renderer);
        continue;
      }
      if (!played[i].renderer) {
        EXPECT_EQ(played[i].moved, 0.0f) << "never made";
        continue;
      }
      if (trail) {
        EXPECT_EQ(static_cast<float>(trail->positionCount()), played[i].moved);
      } else {
        const auto* ps = static_cast<const engine::ParticleSystem*>(played[i].renderer.get());
        ASSERT_EQ(ps->particleCount(), 1);
        EXPECT_EQ(ps->particles()[0].age, played[i].moved);
      }
    }
  }
}

// A visibility callback that neither moves, switches nor relayers anything leaves the answers
// visibility found, but not for what it can change without telling: a line it bends into the
// view is drawn in that frame, and a sprite it destroys is not.
TEST_F(RenderWorldTest, WhatACallbackBendsIntoViewOrDestroysShowsInThatFramesDrawing) {
  rendertest::MakeCamera();
  auto* line = GameObject::Create("Beam")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{40, 0, 0}, {42, 0, 0}});
  line->SetWidth(0.2f);
  GameObject* doomed = rendertest::MakeSprite("Doomed", {0, 0, 0}, Color::red())->gameObject();
  h.Step();
  auto strips = [this] {
    return std::count_if(render().drawList().items.begin(), render().drawList().items.end(),
                         [](const engine::DrawItem& item) {
                           return std::holds_alternative<engine::DrawStrip>(item);
                         });
  };
  ASSERT_EQ(strips(), 0);
  ASSERT_EQ(ShapeFills(), (std::vector<std::string>{"ff0000"}));
  auto* hand = rendertest::MakeSprite("Stagehand", {1, 1, 0}, Color::blue())
                   ->gameObject()
                   ->AddComponent<Stagehand>();
  hand->onSeen.push_back([line, doomed] {
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    GameObject::Destroy(doomed);
  });
  h.Step();
  EXPECT_EQ(strips(), 1) << "the line bent into the view";
  EXPECT_EQ(ShapeFills(), (std::vector<std::string>{"0000ff"})) << "only the stagehand";
}

}  // namespace
