#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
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

// A crowd as a deep room has it: many creatures of several parts each, all moving every frame,
// most of them far out of view; some parts change hands, some creatures go and others come,
// some switch off and on. Every part is seen exactly where it is, every frame.
TEST_F(KeptVisibilityTest, ACrowdOfMovingPartsIsSeenWhereEachPartIsEveryFrame) {
  engine::Camera* camera = rendertest::MakeCamera({0.0f, 0.0f, -10.0f}, 3.0f);
  std::vector<engine::Ref<GameObject>> bodies;
  auto makeBody = [&bodies](float x) {
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition({x, 0.0f, 0.0f});
    for (int p = 0; p < 4; ++p) {
      SpriteRenderer* part =
          rendertest::MakeSprite("Part", {0.0f, 0.0f, 0.0f}, engine::Color::white(), {0.4f, 0.3f});
      part->transform()->SetParent(body->transform(), false);
      part->transform()->SetLocalPosition({0.3f * static_cast<float>(p), 0.2f, 0.0f});
      if (p == 3) {
        SpriteRenderer* tip =
            rendertest::MakeSprite("Tip", {0.0f, 0.0f, 0.0f}, engine::Color::red(), {0.2f, 0.2f});
        tip->transform()->SetParent(part->transform(), false);
        tip->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
      }
    }
    bodies.emplace_back(body);
  };
  for (int i = 0; i < 40; ++i) makeBody(-30.0f + 1.5f * static_cast<float>(i));
  for (int frame = 0; frame < 300; ++frame) {
    for (size_t i = 0; i < bodies.size(); ++i) {
      GameObject* body = bodies[i].get();
      if (!body) continue;
      const float wave = std::sin(0.05f * static_cast<float>(frame) + static_cast<float>(i));
      body->transform()->SetPosition(
          {-30.0f + 1.5f * static_cast<float>(i) + 8.0f * wave, 0.5f * wave, 0.0f});
      if (i % 3 == 0) body->transform()->SetEulerAngles({0.0f, 0.0f, 40.0f * wave});
      // A part moves within its creature, not with it.
      body->transform()->GetChild(0)->SetLocalPosition({0.0f, 0.4f * wave, 0.0f});
    }
    if (frame % 37 == 5) {
      // A part changes hands: it jumps to another creature's place.
      GameObject* from = bodies[static_cast<size_t>(frame) % bodies.size()].get();
      GameObject* to = bodies[(static_cast<size_t>(frame) * 7 + 3) % bodies.size()].get();
      if (from && to && from != to && from->transform()->childCount() > 1) {
        from->transform()->GetChild(1)->SetParent(to->transform(), false);
      }
    }
    if (frame % 53 == 11) {
      engine::Object::Destroy(bodies[static_cast<size_t>(frame) % bodies.size()].get());
      makeBody(-5.0f + static_cast<float>(frame % 10));
    }
    if (GameObject* blinker = bodies[20].get()) blinker->SetActive(frame % 29 < 20);
    h.Step();
    for (const engine::Ref<GameObject>& ref : bodies) {
      const GameObject* body = ref.get();
      if (!body) continue;
      for (const SpriteRenderer* part : body->GetComponentsInChildren<SpriteRenderer>(true)) {
        const bool expected = body->activeInHierarchy() && FreshLook(camera, part);
        ASSERT_EQ(part->isVisible(), expected)
            << "frame " << frame << ", part at " << part->transform()->position().x << ", "
            << part->transform()->position().y;
      }
    }
  }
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

// Sends the camera to the far sprites when its object comes into view.
class SendsTheCamera : public engine::Behaviour {
  ENGINE_COMPONENT(SendsTheCamera)

 public:
  engine::Ref<engine::Camera> camera;
  void OnBecameVisible() override { camera->transform()->SetPosition({40.0f, 0.0f, -10.0f}); }
};

TEST_F(KeptVisibilityTest, WhereAVisibilityCallbackSendsTheCameraIsDrawnThatFrame) {
  engine::Camera* camera = rendertest::MakeCamera();
  for (const float x : {39.0f, 41.0f}) {
    rendertest::MakeSprite("Far", {x, 0.0f, 0.0f}, engine::Color::red());
  }
  SpriteRenderer* host = rendertest::MakeSprite("Host", {20.0f, 0.0f, 0.0f}, engine::Color::blue());
  host->gameObject()->AddComponent<SendsTheCamera>()->camera = camera;
  h.Step();
  EXPECT_EQ(ShapesDrawn(), 0);
  host->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  h.Step();
  EXPECT_EQ(ShapesDrawn(), 2) << "the frame is drawn from where the callback left the camera";
  h.Step();
  EXPECT_EQ(ShapesDrawn(), 2);
  EXPECT_FALSE(host->isVisible());
}

// What a visibility callback does to a renderer the walk has still to reach.
class ActsAhead : public engine::Behaviour {
  ENGINE_COMPONENT(ActsAhead)

 public:
  enum class Act { SwitchOffAndOn, Deactivate, Destroy, SpawnAndDraw };
  Act act = Act::SwitchOffAndOn;
  engine::Ref<GameObject> other;
  void OnBecameVisible() override {
    auto* r = other->GetComponent<SpriteRenderer>();
    switch (act) {
      case Act::SwitchOffAndOn:
        r->SetEnabled(false);
        r->SetEnabled(true);
        break;
      case Act::Deactivate:
        other->SetActive(false);
        break;
      case Act::Destroy:
        engine::Object::Destroy(other.get());
        break;
      case Act::SpawnAndDraw:
        // A newcomer, and a picture before the first frame is drawn: the list is settled
        // under the walk.
        rendertest::MakeSprite("Newcomer", {2.0f, 2.0f, 0.0f}, engine::Color::green());
        engine::Engine::Current()->render().RenderLastFrame();
        break;
    }
  }
};

// Writes the visibility calls of its object, in order, where the test keeps them.
class VisibilityLog : public engine::Behaviour {
  ENGINE_COMPONENT(VisibilityLog)

 public:
  std::string* heard = nullptr;
  void OnBecameVisible() override { *heard += "+"; }
  void OnBecameInvisible() override { *heard += "-"; }
};

TEST_F(KeptVisibilityTest, WhatACallbackDoesToARendererAheadOfTheWalkIsToldThatFrame) {
  struct Case {
    const char* name;
    ActsAhead::Act act;
    // The host comes into view in the first frame rather than the second.
    bool hostSeenAtOnce;
    const char* heardByTheOther;
    bool otherVisible;
  };
  const Case cases[] = {
      // Gone and back before the walk reaches it: told again as though it had stayed.
      {"switched off and on", ActsAhead::Act::SwitchOffAndOn, false, "+-+", true},
      {"deactivated", ActsAhead::Act::Deactivate, false, "+-", false},
      {"destroyed", ActsAhead::Act::Destroy, false, "+-", false},
      // The walk goes on by handle; the renderers after the host are told in the first frame.
      {"list settled under the walk", ActsAhead::Act::SpawnAndDraw, true, "+", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::Harness harness;
    harness.engine().scenes().Register("Empty", [] {});
    harness.StartScene("Empty");
    rendertest::MakeCamera();
    // The host comes first in the list, so the other is still ahead of the walk.
    SpriteRenderer* host = rendertest::MakeSprite(
        "Host", {c.hostSeenAtOnce ? 0.0f : 30.0f, 0.0f, 0.0f}, engine::Color::blue());
    SpriteRenderer* other =
        rendertest::MakeSprite("Other", {1.0f, 0.0f, 0.0f}, engine::Color::red());
    auto* acts = host->gameObject()->AddComponent<ActsAhead>();
    acts->act = c.act;
    acts->other = other->gameObject();
    std::string heard;
    other->gameObject()->AddComponent<VisibilityLog>()->heard = &heard;
    const engine::Ref<SpriteRenderer> otherRef = other;
    harness.Step();
    host->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    harness.Step();
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(heard, c.heardByTheOther);
    EXPECT_EQ(otherRef && otherRef->isVisible(), c.otherVisible);
    harness.Step();
    EXPECT_EQ(heard, c.heardByTheOther) << "nothing more to tell a frame later";
  }
}

// What a visibility callback does to the rest of the scene, to catch a frame that keeps an
// answer some earlier callback made stale.
class Meddler : public engine::Behaviour {
  ENGINE_COMPONENT(Meddler)

 public:
  enum class Act {
    Log,
    MoveOther,
    SwitchOtherOffAndOn,
    SwitchOtherOff,
    Spawn,
    DestroyOther,
    RelayerOther
  };
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
  static int& Frame() {
    static int frame = 0;
    return frame;
  }

  std::string label;
  Act act = Act::Log;
  engine::Ref<GameObject> other;
  void OnBecameVisible() override { Hear(true); }
  void OnBecameInvisible() override { Hear(false); }

 private:
  void Hear(bool visible) {
    Heard().push_back(std::to_string(Frame()) + " " + label + (visible ? " +" : " -"));
    GameObject* target = other.get();
    if (!target) return;
    switch (act) {
      case Act::Log:
        break;
      case Act::MoveOther: {
        // Back and forth across the view's edge.
        const Vector3 at = target->transform()->position();
        target->transform()->SetPosition({visible ? 0.5f : 9.4f, at.y, at.z});
        break;
      }
      case Act::SwitchOtherOffAndOn: {
        auto* r = target->GetComponent<SpriteRenderer>();
        r->SetEnabled(false);
        r->SetEnabled(true);
        break;
      }
      case Act::SwitchOtherOff:
        target->SetActive(!visible);
        break;
      case Act::Spawn:
        if (visible) {
          GameObject* copy = engine::Instantiate(target);
          copy->transform()->SetPosition(transform()->position() + Vector3(0.25f, 0.25f, 0.0f));
          copy->GetComponent<Meddler>()->label = label + "'";
          copy->GetComponent<Meddler>()->act = Act::Log;
        }
        break;
      case Act::DestroyOther:
        if (!visible) {
          engine::Object::Destroy(target);
          other = nullptr;
        }
        break;
      case Act::RelayerOther:
        // Onto the layer the first camera leaves out, and back.
        target->SetLayer(visible ? 8 : 0);
        break;
    }
  }
};

// Everything a player or a callback could tell of one run: each callback in order with its
// frame, and each frame's visibility and drawing.
std::string RunMeddledScene(int cameraCount, bool lookAtEverything) {
  engine::testing::Harness h;
  h.engine().scenes().Register("Empty", [] {});
  h.StartScene("Empty");
  h.engine().render().SetLookAtEverything(lookAtEverything);
  Meddler::Heard().clear();
  std::vector<engine::Camera*> cameras;
  for (int c = 0; c < cameraCount; ++c) {
    // The others sit beside the first, each a little higher, all moving with it.
    cameras.push_back(rendertest::MakeCamera({0.0f, 0.1f * static_cast<float>(c), -10.0f}, 5.0f,
                                             c == 0 ? "MainCamera" : "Untagged"));
    if (c > 0) cameras.back()->transform()->SetParent(cameras[0]->transform());
  }
  cameras[0]->SetCullingMask(~(1 << 8));
  // Handles: the reaper's callback destroys one.
  std::vector<engine::Ref<SpriteRenderer>> sprites;
  auto make = [&](const std::string& label, Vector3 at, Meddler::Act act = Meddler::Act::Log) {
    SpriteRenderer* s = rendertest::MakeSprite("S", at, engine::Color::white(), {0.6f, 0.6f});
    auto* m = s->gameObject()->AddComponent<Meddler>();
    m->label = label;
    m->act = act;
    sprites.push_back(s);
    return m;
  };
  // A parent whose children move with it, and a second parent one of them moves between.
  SpriteRenderer* rig = rendertest::MakeSprite("Rig", {3.0f, 2.0f, 0.0f}, engine::Color::red());
  SpriteRenderer* cart = rendertest::MakeSprite("Cart", {-6.0f, -2.0f, 0.0f}, engine::Color::red());
  for (int i = 0; i < 4; ++i) {
    make("kid" + std::to_string(i), {3.0f + 1.5f * static_cast<float>(i), 2.0f, 0.0f})
        ->transform()
        ->SetParent(rig->transform());
  }
  // Callbacks that change renderers both before and after their own in creation order.
  Meddler* early = make("early", {30.0f, 0.0f, 0.0f});
  Meddler* mover = make("mover", {8.0f, -1.0f, 0.0f}, Meddler::Act::MoveOther);
  Meddler* late = make("late", {30.0f, 1.0f, 0.0f});
  mover->other = early->gameObject();
  make("backMover", {-8.5f, 1.0f, 0.0f}, Meddler::Act::MoveOther)->other = late->gameObject();
  Meddler* flicker = make("flicker", {5.0f, -3.0f, 0.0f});
  make("switcher", {-8.8f, -3.0f, 0.0f}, Meddler::Act::SwitchOtherOffAndOn)->other =
      flicker->gameObject();
  Meddler* lamp = make("lamp", {2.0f, 3.5f, 0.0f});
  make("lampSwitch", {9.2f, 3.5f, 0.0f}, Meddler::Act::SwitchOtherOff)->other = lamp->gameObject();
  Meddler* seed = make("seed", {-2.0f, 0.0f, 0.0f});
  make("spawner", {-9.0f, -4.0f, 0.0f}, Meddler::Act::Spawn)->other = seed->gameObject();
  Meddler* doomed = make("doomed", {1.0f, -4.0f, 0.0f});
  make("reaper", {8.9f, -4.5f, 0.0f}, Meddler::Act::DestroyOther)->other = doomed->gameObject();
  Meddler* chameleon = make("chameleon", {-3.0f, 3.0f, 0.0f});
  make("painter", {9.1f, 2.5f, 0.0f}, Meddler::Act::RelayerOther)->other = chameleon->gameObject();
  // Moved by physics alone: a body drifting across the view's edge and back, a sprite riding
  // on it, and a second renderer on the body's own transform that is switched off and on while
  // the body follows the transform.
  Meddler* drifter = make("drifter", {6.5f, -2.5f, 0.0f});
  auto* body = drifter->gameObject()->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
  make("rider", {6.5f, -1.9f, 0.0f})->transform()->SetParent(drifter->transform());
  auto* twin = drifter->gameObject()->AddComponent<SpriteRenderer>();
  twin->SetSprite(engine::Sprite::Rectangle({0.3f, 0.3f}, engine::Color::white()));
  sprites.push_back(twin);
  // A field of small tiles the cameras sweep over, some on the camera-only layer.
  for (int i = 0; i < 40; ++i) {
    Meddler* tile =
        make("tile" + std::to_string(i),
             {0.9f * static_cast<float>(i) - 18.0f, 0.3f * static_cast<float>(i % 9) - 1.2f, 0.0f});
    if (i % 5 == 0) tile->gameObject()->SetLayer(8);
  }

  std::ostringstream trace;
  // Steps of every size: creeping, still, and jumps that run out many margins at once.
  const float steps[] = {0.02f, 0.0f, 0.3f, -0.01f, 4.5f, 0.0f, -0.7f, -6.0f, 0.004f, 1.2f};
  for (int frame = 0; frame < 240; ++frame) {
    Meddler::Frame() = frame;
    engine::Transform* eye = cameras[0]->transform();
    eye->SetPosition(eye->position() + Vector3(steps[frame % 10], 0.0f, 0.0f));
    if (frame % 7 == 0) {
      rig->transform()->SetPosition(rig->transform()->position() +
                                    Vector3(frame % 14 == 0 ? 6.0f : -6.0f, 0.0f, 0.0f));
    }
    if (frame % 11 == 0) {
      engine::Transform* kid = sprites[1]->transform();
      kid->SetParent(kid->parent() == rig->transform() ? cart->transform() : rig->transform());
    }
    if (frame % 13 == 0) sprites[2]->gameObject()->SetActive(frame % 26 != 0);
    if (frame % 17 == 0) sprites[3]->gameObject()->SetLayer(frame % 34 == 0 ? 8 : 0);
    if (frame % 19 == 0) {
      sprites[0]->SetSprite(
          engine::Sprite::Rectangle({frame % 38 == 0 ? 9.0f : 0.6f, 0.6f}, engine::Color::white()));
    }
    if (frame == 120) cameras[0]->SetOrthographicSize(3.5f);
    if (frame % 40 == 0) body->SetVelocity({frame % 80 == 0 ? 9.0f : -9.0f, 0.0f});
    if (frame % 9 == 0) twin->SetEnabled(frame % 18 != 0);
    h.Step();
    trace << "frame " << frame << ":";
    for (const engine::Ref<SpriteRenderer>& s : sprites) {
      trace << (!s ? 'x' : s->isVisible() ? '1' : '0');
    }
    for (const engine::DrawItem& item : h.engine().render().drawList().items) {
      if (const auto* shape = std::get_if<engine::DrawShape>(&item)) {
        trace << " " << std::lround(shape->x * 100.0f) << "," << std::lround(shape->y * 100.0f);
      }
    }
    trace << "\n";
  }
  for (const std::string& heard : Meddler::Heard()) trace << heard << "\n";
  return trace.str();
}

class MeddledVisibilityTest : public ::testing::TestWithParam<int> {};

TEST_P(MeddledVisibilityTest, KeptAnswersTellWhatLookingAtEverythingEveryFrameTells) {
  const std::string kept = RunMeddledScene(GetParam(), false);
  const std::string everything = RunMeddledScene(GetParam(), true);
  // Each kind of callback fired, or the scene proves nothing.
  for (const char* heard : {" mover +", " backMover +", " switcher +", " lampSwitch -",
                            " spawner +", " reaper -", " spawner' +", " kid1 +", " painter +",
                            " chameleon -", " drifter -", " drifter +", " rider -", " rider +"}) {
    EXPECT_NE(everything.find(heard), std::string::npos) << heard;
  }
  ASSERT_EQ(kept, everything);
}

// One camera; two; and more than 63, where the last bit stands for every camera from the 64th.
INSTANTIATE_TEST_SUITE_P(Cameras, MeddledVisibilityTest, ::testing::Values(1, 2, 66));

}  // namespace
