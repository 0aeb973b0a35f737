#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

// Counts the visibility calls it hears, in a table that outlives it (keyed by label).
class VisibilityProbe : public engine::Behaviour {
  ENGINE_COMPONENT(VisibilityProbe)

 public:
  struct Calls {
    int visible = 0;
    int invisible = 0;
  };
  static std::map<std::string, Calls>& Heard() {
    static std::map<std::string, Calls> heard;
    return heard;
  }

  std::string label;
  void OnBecameVisible() override { ++Heard()[label].visible; }
  void OnBecameInvisible() override { ++Heard()[label].invisible; }
};

class VisibilityTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    camera = rendertest::MakeCamera();
    sprite = rendertest::MakeSprite("Bat", {0, 0, 0}, engine::Color::red());
    VisibilityProbe::Heard().clear();
    sprite->gameObject()->AddComponent<VisibilityProbe>()->label = "awake";
    auto* asleep = sprite->gameObject()->AddComponent<VisibilityProbe>();
    asleep->label = "asleep";
    asleep->SetEnabled(false);
  }
  // Both probes, the disabled one too, heard exactly this.
  void ExpectCalls(int visible, int invisible) {
    auto& heard = VisibilityProbe::Heard();
    EXPECT_EQ(heard["awake"].visible, visible);
    EXPECT_EQ(heard["awake"].invisible, invisible);
    EXPECT_EQ(heard["asleep"].visible, visible) << "visibility reaches disabled behaviours";
    EXPECT_EQ(heard["asleep"].invisible, invisible) << "visibility reaches disabled behaviours";
  }
  engine::Camera* camera = nullptr;
  SpriteRenderer* sprite = nullptr;
};

TEST_F(VisibilityTest, EnteringAndLeavingTheViewCallsEachOnce) {
  EXPECT_FALSE(sprite->isVisible()) << "nothing is visible before the first frame";
  h.Step();
  EXPECT_TRUE(sprite->isVisible());
  ExpectCalls(1, 0);
  h.Step(3);
  ExpectCalls(1, 0);

  // The view is 17.8 x 10 units around the camera; the sprite is 1 unit wide.
  sprite->transform()->SetPosition({9.5f, 0, 0});
  h.Step();
  EXPECT_FALSE(sprite->isVisible());
  ExpectCalls(1, 1);

  sprite->transform()->SetPosition({9.3f, 0, 0});
  h.Step();
  EXPECT_TRUE(sprite->isVisible()) << "partly inside counts";
  ExpectCalls(2, 1);
}

TEST_F(VisibilityTest, DeactivatingMakesInvisibleAtOnce) {
  h.Step();
  sprite->gameObject()->SetActive(false);
  EXPECT_FALSE(sprite->isVisible());
  ExpectCalls(1, 1);
  h.Step(2);
  ExpectCalls(1, 1);
  sprite->gameObject()->SetActive(true);
  h.Step();
  ExpectCalls(2, 1);
}

TEST_F(VisibilityTest, DisablingTheRendererMakesInvisible) {
  h.Step();
  sprite->SetEnabled(false);
  ExpectCalls(1, 1);
  h.Step();
  EXPECT_FALSE(sprite->isVisible());
}

TEST_F(VisibilityTest, DestroyingMakesInvisibleAsTheObjectGoes) {
  h.Step();
  engine::Ref<GameObject> bat = sprite->gameObject();
  engine::Object::Destroy(bat.get());
  ExpectCalls(1, 0);
  h.Step();
  EXPECT_FALSE(bat) << "gone at the end of the frame";
  ExpectCalls(1, 1);
}

TEST_F(VisibilityTest, CullingMaskAndClipPlanesHide) {
  h.Step();
  sprite->gameObject()->SetLayer(8);
  camera->SetCullingMask(~(1 << 8));
  h.Step();
  ExpectCalls(1, 1);

  camera->SetCullingMask(-1);
  h.Step();
  ExpectCalls(2, 1);

  // Behind the camera (which sits at z = -10) nothing is seen.
  sprite->transform()->SetPosition({0, 0, -20});
  h.Step();
  ExpectCalls(2, 2);
}

TEST_F(VisibilityTest, NoCameraMeansNothingIsVisible) {
  h.Step();
  camera->SetEnabled(false);
  h.Step();
  ExpectCalls(1, 1);
  EXPECT_FALSE(sprite->isVisible());
}

TEST_F(VisibilityTest, InstantiatedCopiesStartUnseenAndBecomeVisibleOnTheirOwn) {
  h.Step();
  GameObject* copy = engine::Instantiate(sprite->gameObject());
  for (auto* probe : copy->GetComponents<VisibilityProbe>()) probe->label = "copy";
  EXPECT_FALSE(copy->GetComponent<SpriteRenderer>()->isVisible());
  h.Step();
  EXPECT_TRUE(copy->GetComponent<SpriteRenderer>()->isVisible());
  EXPECT_EQ(VisibilityProbe::Heard()["copy"].visible, 2) << "both of the copy's probes";
  ExpectCalls(1, 0);
}

// Visibility keeps each renderer's answer while nothing it depends on changed: these look
// at what a fresh look at the camera and the box says, frame by frame.
class KeptVisibilityTest : public rendertest::RenderTest {
 protected:
  // Whether the camera sees the box as it is now, worked out from nothing kept.
  static bool FreshLook(const engine::Camera* camera, const engine::Renderer* r) {
    return camera->View().Sees(r->bounds());
  }
  int ShapesDrawn() {
    int shapes = 0;
    for (const engine::DrawItem& item : h.engine().render().drawList().items) {
      shapes += std::holds_alternative<engine::DrawShape>(item) ? 1 : 0;
    }
    return shapes;
  }
};

TEST_F(KeptVisibilityTest, ACameraCreepingPastEdgesSeesWhatAFreshLookSees) {
  engine::Camera* camera = rendertest::MakeCamera({-30.0f, 0.0f, -10.0f});
  // A row of sprites of many sizes, some on the very edges the camera crosses.
  std::vector<SpriteRenderer*> row;
  for (int i = 0; i < 60; ++i) {
    const float size = 0.05f + 0.1f * static_cast<float>(i % 7);
    row.push_back(rendertest::MakeSprite("Post", {static_cast<float>(i) - 30.0f, 0.0f, 0.0f},
                                         engine::Color::white(), {size, size}));
  }
  // Steps of every kind: creeping, standing still, jumping, and a zoom half-way.
  const float steps[] = {0.001f, 0.0f, 0.013f, 0.25f, 0.0f, 0.0007f, 1.5f, 0.05f};
  for (int frame = 0; frame < 400; ++frame) {
    Vector3 at = camera->transform()->position();
    at.x += steps[frame % 8];
    camera->transform()->SetPosition(at);
    if (frame == 200) camera->SetOrthographicSize(3.0f);
    h.Step();
    for (SpriteRenderer* sprite : row) {
      ASSERT_EQ(sprite->isVisible(), FreshLook(camera, sprite))
          << "frame " << frame << ", sprite at x = " << sprite->transform()->position().x
          << ", camera at x = " << at.x;
    }
  }
}

// A rig as the game has it: the view's camera, and a second one moving with it whose near
// clip plane lies beyond the sprites (it sees none of them), wandering over a field of sprites
// in steps along x, y and z alike.
TEST_F(KeptVisibilityTest, TwoCamerasWanderingEveryWaySeeWhatAFreshLookSees) {
  engine::Camera* view = rendertest::MakeCamera({0.0f, 0.0f, -10.0f}, 3.0f);
  engine::Camera* follower = rendertest::MakeCamera({0.0f, 0.0f, 0.0f}, 3.0f, "Untagged");
  follower->transform()->SetParent(view->transform(), false);
  follower->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
  std::vector<SpriteRenderer*> field;
  for (int i = 0; i < 15; ++i) {
    for (int j = 0; j < 9; ++j) {
      const float size = 0.05f + 0.15f * static_cast<float>((i + j) % 5);
      field.push_back(rendertest::MakeSprite(
          "Tile", {1.3f * static_cast<float>(i) - 9.0f, 1.1f * static_cast<float>(j) - 5.0f, 0.0f},
          engine::Color::white(), {size, size}));
    }
  }
  // Steps of every length and way: along one axis, diagonally, back, in depth, none.
  const Vector3 steps[] = {{0.3f, 0.0f, 0.0f},   {0.0f, 0.2f, 0.0f},     {0.0f, 0.0f, 0.0f},
                           {0.05f, -0.4f, 0.0f}, {-1.1f, 0.0f, 0.0f},    {0.0f, 0.0f, 2.0f},
                           {0.001f, 0.0f, 0.0f}, {0.0f, -0.0003f, 0.0f}, {0.7f, 0.9f, 0.0f},
                           {0.0f, 0.0f, -2.0f},  {0.2f, 0.0f, -9.9f},    {0.0f, 0.0f, 9.9f}};
  for (int frame = 0; frame < 600; ++frame) {
    // Wanders out and back, so every sprite is crossed by the edges many times.
    const float way = (frame / 120) % 2 == 0 ? 1.0f : -1.0f;
    const Vector3 step = steps[frame % 12];
    view->transform()->SetPosition(view->transform()->position() +
                                   Vector3(way * step.x, way * step.y, step.z));
    h.Step();
    for (SpriteRenderer* sprite : field) {
      ASSERT_EQ(sprite->isVisible(), FreshLook(view, sprite) || FreshLook(follower, sprite))
          << "frame " << frame << ", sprite at " << sprite->transform()->position().x << ", "
          << sprite->transform()->position().y << ", camera at " << view->transform()->position().x
          << ", " << view->transform()->position().y << ", " << view->transform()->position().z;
    }
  }
}

TEST_F(KeptVisibilityTest, ParticlesDriftingIntoViewShowTheSystemThoughTheEmitterStandsStill) {
  engine::Camera* camera = rendertest::MakeCamera();
  GameObject* go = GameObject::Create("Sparks");
  // Out of sight on the right (the view is 17.8 units wide), spraying to the left.
  go->transform()->SetPosition({11.0f, 0.0f, 0.0f});
  go->transform()->SetEulerAngles({0.0f, -90.0f, 0.0f});
  auto* sparks = go->AddComponent<engine::ParticleSystem>();
  sparks->main().startLifetime = 10.0f;
  sparks->main().startSpeed = 2.0f;
  sparks->main().startSize = 0.1f;
  sparks->shape().angle = 0.0f;
  sparks->shape().radius = 0.0f;
  sparks->emission().enabled = false;
  h.Step();
  EXPECT_FALSE(sparks->isVisible());
  sparks->Emit(1);
  bool seen = false;
  for (int frame = 0; frame < 120 && !seen; ++frame) {
    h.Step();
    ASSERT_EQ(sparks->isVisible(), FreshLook(camera, sparks)) << "frame " << frame;
    seen = sparks->isVisible();
  }
  EXPECT_TRUE(seen) << "the spark flew into view";
  sparks->Clear();
  h.Step();
  EXPECT_FALSE(sparks->isVisible()) << "nothing left to see";
}

TEST_F(KeptVisibilityTest, AGrowingSpriteThatStandsStillIsSeenOnceItReachesTheView) {
  engine::Camera* camera = rendertest::MakeCamera();
  SpriteRenderer* banner =
      rendertest::MakeSprite("Banner", {12.0f, 0.0f, 0.0f}, engine::Color::white());
  h.Step();
  EXPECT_FALSE(banner->isVisible());
  banner->SetSprite(engine::Sprite::Rectangle({8.0f, 1.0f}, engine::Color::white()));
  h.Step();
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->isVisible(), FreshLook(camera, banner));
  banner->gameObject()->SetLayer(8);
  camera->SetCullingMask(~(1 << 8));
  h.Step();
  EXPECT_FALSE(banner->isVisible()) << "a new layer is looked at again";
}

// Moves another sprite into the view when its own sprite comes into view.
class BringsAFriend : public engine::Behaviour {
  ENGINE_COMPONENT(BringsAFriend)

 public:
  engine::Ref<GameObject> friendObject;
  void OnBecameVisible() override { friendObject->transform()->SetPosition({1.0f, 0.0f, 0.0f}); }
};

TEST_F(KeptVisibilityTest, WhatAVisibilityCallbackMovesIntoViewIsDrawnThatFrame) {
  rendertest::MakeCamera();
  // The friend comes first, so visibility has looked at it before the callback moves it.
  SpriteRenderer* friendSprite =
      rendertest::MakeSprite("Friend", {40.0f, 0.0f, 0.0f}, engine::Color::red());
  SpriteRenderer* host = rendertest::MakeSprite("Host", {20.0f, 0.0f, 0.0f}, engine::Color::blue());
  host->gameObject()->AddComponent<BringsAFriend>()->friendObject = friendSprite->gameObject();
  h.Step();
  EXPECT_EQ(ShapesDrawn(), 0);
  host->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  h.Step();
  EXPECT_EQ(ShapesDrawn(), 2) << "the friend is drawn in the frame it was moved";
  EXPECT_FALSE(friendSprite->isVisible()) << "its visibility follows in the next frame";
  h.Step();
  EXPECT_TRUE(friendSprite->isVisible());
}

}  // namespace
