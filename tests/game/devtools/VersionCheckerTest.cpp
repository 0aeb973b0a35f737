/*
 * Checks that the full version string joins the number and its suffix, that the checker disables
 * itself without touching latestVersion, and that the platform queries all answer false.
 */
#include "game/devtools/VersionChecker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/devtools/ThisPlatform.h"

namespace {

TEST(VersionCheckerTest, TheFullStringIsTheNumberAndItsSuffixAndNoCheckRuns) {
  engine::testing::Harness harness;
  auto* checker =
      engine::GameObject::Create("VersionChecker")->AddComponent<game::VersionChecker>();
  checker->thisVersion = 7;
  checker->subPoint = "b";
  EXPECT_EQ(checker->FullVersionString(), "7b");
  checker->subPoint = "";
  EXPECT_EQ(checker->FullVersionString(), "7");
  // Set before the first frame; finding -1 again afterwards shows that the start-up step stored no
  // result.
  checker->latestVersion = -1;
  harness.Step(1);
  EXPECT_FALSE(checker->enabled());
  EXPECT_EQ(checker->latestVersion, -1);
}

TEST(ThisPlatformTest, EveryQueryAnswersFalse) {
  EXPECT_FALSE(game::ThisPlatform::IsCurvedIphone());
  EXPECT_FALSE(game::ThisPlatform::IsWiiU());
  EXPECT_FALSE(game::ThisPlatform::IsTvOS());
  EXPECT_FALSE(game::ThisPlatform::IsIOS());
  EXPECT_FALSE(game::ThisPlatform::IsXboxOne());
  EXPECT_FALSE(game::ThisPlatform::StoresDataInDataClass());
}

}  // namespace
