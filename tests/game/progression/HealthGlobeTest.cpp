/*
 * Follows one globe through its first second or so, in which gravity goes from nearly full to the
 * weak pull of the drift, and checks that its holder stays between its two heights.
 */
#include "game/progression/HealthGlobe.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

class HealthGlobeTest : public gametest::LootSceneTest {};

TEST_F(HealthGlobeTest, AGlobeFallsAtFirstThenDriftsInTheCurrentRoom) {
  StartWithHeroes(1);
  game::HealthGlobe* globe =
      Pool().PutHealthGlobeAtPosition(At(Hero1()) + engine::Vector3{10.0f, 4.0f, 0.0f});
  auto* body = globe->GetComponent<engine::Rigidbody2D>();
  harness().Step();
  EXPECT_GT(body->gravityScale(), 0.9f);
  harness().StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(body->gravityScale(), game::HealthGlobe::kDriftGravityScale);

  // Each layer swings within its 35 degrees and the holder bobs between its two heights.
  const float y = globe->container->transform()->localPosition().y;
  EXPECT_GE(y, game::HealthGlobe::kContainerLowY);
  EXPECT_LE(y, game::HealthGlobe::kContainerHighY);
  EXPECT_FALSE(globe->hasBeenPickedUp);
}

}  // namespace
