/*
 * Checks that LayerVerticalOffset gives a sprite a sorting order from -3 to 2, never 0, and moves
 * its shadow by a tenth of a unit per order.
 */
#include "game/core/camera/LayerVerticalOffset.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/Shadow.h"
#include "tests/game/core/SceneComponentsFixture.h"

namespace {

using LayerVerticalOffsetTest = gametest::SceneComponentsTest;

TEST_F(LayerVerticalOffsetTest, DepthsInFrontSitLowerAndNeverZeroOrThree) {
  std::set<int> orders;
  for (int i = 0; i < 60; ++i) {
    engine::SpriteRenderer* sprite =
        rendertest::MakeSprite("Grass", {0, 0, 0}, engine::Color::green());
    engine::GameObject* shadowObject = engine::GameObject::Create("Shadow", sprite->gameObject());
    auto* shadow = shadowObject->AddComponent<game::Shadow>();
    shadow->y = -1.0f;
    auto* offset = sprite->gameObject()->AddComponent<game::LayerVerticalOffset>();
    offset->spriteRenderer = sprite;
    offset->shadow = shadow;
    h.Step();
    const int v = sprite->sortingOrder();
    orders.insert(v);
    // A higher order means a lower shadow: order 2 takes y from -1 to -1.2, and order -3 raises it
    // to -0.7.
    EXPECT_NEAR(shadow->y, -1.0f - 0.1f * static_cast<float>(v), 1e-5f);
    engine::Object::Destroy(sprite->gameObject());
  }
  // Equality needs each of the five orders to turn up at least once, hence the sixty sprites.
  EXPECT_EQ(orders, (std::set<int>{-3, -2, -1, 1, 2}));
}

}  // namespace
