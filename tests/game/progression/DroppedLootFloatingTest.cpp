/*
 * Drops an item at height 2 and follows the bobbing that DroppedLootFloating gives it. The item is
 * lifted by 0.55 and then swings 0.1 to either side of 2.55, between 2.45 and 2.65.
 */
#include "game/progression/DroppedLootFloating.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

class DroppedLootFloatingTest : public gametest::LootSceneTest {};

TEST_F(DroppedLootFloatingTest, AnItemJumpsUpAndBobsAroundItsLiftedHeight) {
  StartWithHeroes(1);
  engine::GameObject* item = engine::GameObject::Create("Item");
  item->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
  engine::GameObject* sparkles = engine::GameObject::Create("Sparkles", item);
  // Switched off first, so that finding it active shows that the component turned it on.
  sparkles->SetActive(false);
  auto* floating = item->AddComponent<game::DroppedLootFloating>();
  harness().Step(2);
  EXPECT_TRUE(sparkles->activeSelf());
  EXPECT_NEAR(item->transform()->localPosition().y, 2.55f, 0.05f) << "starts mid-swing";

  float lowest = 100.0f;
  float highest = -100.0f;
  // The swing's duration varies between 1.3 and 1.7, so the loop gathers the extremes over many
  // steps and does not look at fixed moments.
  for (int i = 0; i < 240; ++i) {
    harness().Step();
    const float y = item->transform()->localPosition().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  EXPECT_NEAR(highest, 2.65f, 0.01f);
  EXPECT_NEAR(lowest, 2.45f, 0.01f);
  EXPECT_GE(floating->duration, 1.3f);
  EXPECT_LE(floating->duration, 1.7f);
}

}  // namespace
