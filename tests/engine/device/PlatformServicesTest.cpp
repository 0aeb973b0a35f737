/*
 * Checks that each platform service request made here is refused, yet kept in call order with its
 * name and arguments for a test to read.
 */
#include "engine/device/PlatformServices.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace {

using engine::PlatformServices;

TEST(PlatformServicesTest, EveryRequestIsRecordedAndRefused) {
  engine::testing::Harness h;
  EXPECT_FALSE(PlatformServices::Authenticate());
  EXPECT_FALSE(PlatformServices::localUserAuthenticated());
  EXPECT_FALSE(PlatformServices::ReportProgress("Reached10Rooms", 100.0));
  EXPECT_FALSE(PlatformServices::ReportScore(4210, "Speedrun"));
  EXPECT_FALSE(PlatformServices::ShowLeaderboardUI("Speedrun"));
  EXPECT_FALSE(PlatformServices::ShowAchievementsUI());
  std::vector<engine::PlatformServiceCall> calls = PlatformServices::calls();
  // Six calls were made but five are recorded: localUserAuthenticated only asks about state and
  // leaves no entry, which puts ShowAchievementsUI at index 4.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1].call, "ReportProgress");
  EXPECT_EQ(calls[1].id, "Reached10Rooms");
  EXPECT_EQ(calls[1].value, 100.0);
  EXPECT_EQ(calls[2].call, "ReportScore");
  EXPECT_EQ(calls[2].value, 4210.0);
  EXPECT_EQ(calls[4].call, "ShowAchievementsUI");
}

}  // namespace
