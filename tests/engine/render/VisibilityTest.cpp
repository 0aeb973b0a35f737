#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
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

}  // namespace
