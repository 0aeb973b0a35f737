#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// A grandparent, a parent and a child, each with its own pose.
struct Chain {
  GameObject* top;
  GameObject* middle;
  GameObject* leaf;
};

Chain MakeChain(const std::string& prefix) {
  Chain c{GameObject::Create(prefix + "Top"), nullptr, nullptr};
  c.middle = GameObject::Create(prefix + "Middle", c.top);
  c.leaf = GameObject::Create(prefix + "Leaf", c.middle);
  c.top->transform()->SetLocalPosition({10.0f, -2.0f, 0.0f});
  c.top->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  c.top->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
  c.middle->transform()->SetLocalPosition({1.0f, 0.5f, 0.0f});
  c.middle->transform()->SetLocalEulerAngles({0.0f, 0.0f, -45.0f});
  c.leaf->transform()->SetLocalPosition({0.0f, 1.5f, 0.2f});
  c.leaf->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
  return c;
}

void ExpectSamePose(const Transform& got, const Transform& want, const std::string& what) {
  EXPECT_EQ(got.position(), want.position()) << what;
  EXPECT_TRUE(got.rotation() == want.rotation()) << what;
  EXPECT_EQ(got.lossyScale(), want.lossyScale()) << what;
}

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  engine::testing::Harness h;
};

// A world pose read once is kept; after any change above it, it must read as the pose of the
// same hierarchy built afresh in its final state, never the one kept from before.
TEST_F(TransformTest, AWorldPoseReadBeforeAChangeAboveItFollowsTheChange) {
  struct Case {
    const char* name;
    std::function<void(Chain&)> change;
  };
  const std::vector<Case> cases = {
      {"grandparent moved",
       [](Chain& c) {
         c.top->transform()->SetPosition({-4, 7, 1});
       }},
      {"grandparent turned",
       [](Chain& c) {
         c.top->transform()->SetLocalEulerAngles({0, 0, 120});
       }},
      {"grandparent scaled",
       [](Chain& c) {
         c.top->transform()->SetLocalScale({1, 3, 1});
       }},
      {"parent moved",
       [](Chain& c) {
         c.middle->transform()->Translate({0.5f, 0, 0});
       }},
      {"parent turned",
       [](Chain& c) {
         c.middle->transform()->Rotate({0, 0, 10});
       }},
      {"parent re-parented, keeping its local pose",
       [](Chain& c) { c.middle->transform()->SetParent(nullptr, false); }},
      {"leaf moved to the root, keeping its world pose",
       [](Chain& c) { c.leaf->transform()->SetParent(nullptr); }},
  };
  for (const Case& tc : cases) {
    Chain cached = MakeChain(std::string("Cached") + tc.name);
    // Read every pose, so that each is kept from here on.
    for (GameObject* go : {cached.top, cached.middle, cached.leaf}) {
      (void)go->transform()->position();
      (void)go->transform()->rotation();
      (void)go->transform()->lossyScale();
    }
    tc.change(cached);
    Chain fresh = MakeChain(std::string("Fresh") + tc.name);
    tc.change(fresh);
    ExpectSamePose(*cached.leaf->transform(), *fresh.leaf->transform(), tc.name);
    ExpectSamePose(*cached.middle->transform(), *fresh.middle->transform(), tc.name);
  }
}

TEST_F(TransformTest, ASpritesBoxFollowsAMovedParentAndAChangedLook) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* go = GameObject::Create("Sprite", parent);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::Sprite::Rectangle({2.0f, 1.0f}, engine::Color::white()));
  EXPECT_EQ(sprite->cachedBounds().center, sprite->bounds().center);
  parent->transform()->SetPosition({3, 4, 0});
  EXPECT_EQ(sprite->cachedBounds().center, sprite->bounds().center);
  EXPECT_EQ(sprite->cachedBounds().center, Vector3(3, 4, 0));
  sprite->SetSprite(engine::Sprite::Rectangle({6.0f, 1.0f}, engine::Color::white()));
  EXPECT_EQ(sprite->cachedBounds().size(), sprite->bounds().size());
  EXPECT_FLOAT_EQ(sprite->cachedBounds().size().x, 6.0f);
}

}  // namespace
