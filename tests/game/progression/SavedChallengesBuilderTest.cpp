/*
 * Drives an import by hand: a scene creates the builder, the test opens a new list, adds two
 * entries and reads them back. The builder is reached through Global, so the scene has to start
 * first.
 */
#include "game/progression/SavedChallengesBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

TEST(SavedChallengesBuilderTest, AnImportCollectsItsEntriesInOrderAndLogsEach) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register("Import", [] {
    engine::GameObject::Create("SavedOldgenMessageHandler")
        ->AddComponent<game::SavedChallengesBuilder>();
  });
  harness.StartScene("Import");
  game::SavedChallengesBuilder* builder = game::SavedChallengesBuilder::Global.get();
  ASSERT_NE(builder, nullptr);
  // The optional stays empty until CreateNewSavedChallenges runs, which tells "no import yet" from
  // "an import without entries".
  EXPECT_FALSE(builder->savedChallenges.has_value());

  builder->CreateNewSavedChallenges();
  builder->AddSavedChallenge(game::ChallengeType::FeelerChallenge, 0.0, 6);
  builder->AddSavedChallenge(game::ChallengeType::AxeChallenge, 1500000000.0, 20);
  EXPECT_TRUE(harness.LogContains("Created new SavedChallenges."));
  EXPECT_TRUE(harness.LogContains("Added saved challenge of type FeelerChallenge"));
  EXPECT_TRUE(harness.LogContains("Added saved challenge of type AxeChallenge"));
  ASSERT_EQ(builder->savedChallenges->savedChallenges.size(), 2u);
  EXPECT_EQ(builder->savedChallenges->savedChallenges[1].highestRoomReached, 20);

  // A second call drops the two entries collected above instead of appending to them.
  builder->CreateNewSavedChallenges();
  EXPECT_TRUE(builder->savedChallenges->savedChallenges.empty());
}

}  // namespace
