/*
 * Checks that the real-time helper goes on counting while the time scale is zero and does not stop
 * its progress at the end.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/core/SmoothStepHelperRealTime.h"

namespace {

TEST(SmoothStepHelperRealTimeTest, KeepsCountingThroughAPauseAndPastTheEnd) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register("Empty", [] {});
  harness.StartScene("Empty");
  engine::Time::SetTimeScale(0.0f);
  game::SmoothStepHelperRealTime ssh = game::SmoothStepHelperRealTime::CreateWithDuration(2.0f);
  harness.StepSeconds(3.0f);
  // Three seconds over a duration of two give 3 / 2 = 1.5, with no clamp to 1.
  EXPECT_NEAR(ssh.GetPercentage(), 1.5f, 1e-3f);
  EXPECT_TRUE(ssh.IsDone());
}

}  // namespace
