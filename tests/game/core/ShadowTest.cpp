/*
 * Checks that a shadow keeps its height while its owner moves, both as a child of the owner and
 * detached from it. ShadowOf() builds the pair; a test then moves the owner, steps a frame and
 * reads the shadow's position.
 */
#include "game/core/Shadow.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/game/core/SceneComponentsFixture.h"

namespace {

class ShadowTest : public gametest::SceneComponentsTest {
 protected:
  engine::GameObject* owner_ = nullptr;

  game::Shadow* ShadowOf(bool detach) {
    owner_ = engine::GameObject::Create("Owner");
    owner_->transform()->SetPosition({1.0f, 4.0f, 0.0f});
    engine::GameObject* go = engine::GameObject::Create("Shadow");
    go->transform()->SetParent(owner_->transform(), false);
    // Awake runs at AddComponent, so the editor values go in first on a disabled copy.
    go->SetActive(false);
    auto* shadow = go->AddComponent<game::Shadow>();
    shadow->y = -1.5f;
    shadow->detach = detach;
    go->SetActive(true);
    return shadow;
  }
};

TEST_F(ShadowTest, StaysOnTheFloorBelowItsOwner) {
  game::Shadow* shadow = ShadowOf(false);
  h.Step();
  // The height is a world position and not an offset: with the owner at 4 and y = -1.5 the shadow
  // lies at -1.5, not at 2.5.
  EXPECT_FLOAT_EQ(shadow->transform()->position().y, -1.5f);
  owner_->transform()->SetPosition({3.0f, 7.0f, 0.0f});
  h.Step();
  EXPECT_FLOAT_EQ(shadow->transform()->position().x, 3.0f);
  EXPECT_FLOAT_EQ(shadow->transform()->position().y, -1.5f);
}

TEST_F(ShadowTest, ADetachedShadowFollowsSidewaysAndGoesWithItsOwner) {
  // Held in a Ref because the shadow is destroyed during the test, and the last check asks the Ref
  // whether it still lives.
  const engine::Ref<game::Shadow> shadow = ShadowOf(true);
  EXPECT_EQ(shadow->transform()->parent(), nullptr);
  owner_->transform()->SetPosition({-2.0f, 9.0f, 0.0f});
  h.Step();
  EXPECT_FLOAT_EQ(shadow->transform()->position().x, -2.0f);
  EXPECT_FLOAT_EQ(shadow->transform()->position().y, -1.5f);

  engine::Object::Destroy(owner_);
  // Without a parent the shadow is not removed along with the owner's children, so it gets two
  // frames to go by itself.
  h.Step(2);
  EXPECT_FALSE(shadow);
}

}  // namespace
