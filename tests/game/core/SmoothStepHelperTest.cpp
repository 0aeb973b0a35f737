/*
 * Checks the timer that follows game time: a zero duration, the clamp at the end, a pause through
 * the time scale, and extending. The fixture starts an empty scene, and the tests move time on
 * with StepSeconds().
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/core/SmoothStepHelper.h"

namespace {

class SmoothStepHelperTest : public ::testing::Test {
 protected:
  SmoothStepHelperTest() {
    harness_.engine().scenes().Register("Empty", [] {});
    harness_.StartScene("Empty");
  }
  engine::testing::Harness harness_;
};

TEST_F(SmoothStepHelperTest, ZeroDurationIsDoneAtOnceAndNeverShowsProgress) {
  game::SmoothStepHelper ssh = game::SmoothStepHelper::CreateWithDuration(0.0f);
  EXPECT_TRUE(ssh.IsDone());
  // Progress stays 0 although the timer is done, so code that waits for a progress of 1 would wait
  // for ever here; IsDone() is the one to ask.
  EXPECT_EQ(ssh.GetPercentage(), 0.0f);
  harness_.StepSeconds(1.0f);
  EXPECT_EQ(ssh.GetPercentage(), 0.0f);
}

TEST_F(SmoothStepHelperTest, ProgressIsClampedAndFreezesWithTheGame) {
  game::SmoothStepHelper ssh = game::SmoothStepHelper::CreateWithDuration(1.0f);
  harness_.StepSeconds(0.5f);
  EXPECT_NEAR(ssh.GetPercentage(), 0.5f, 1e-4f);
  engine::Time::SetTimeScale(0.0f);
  // Two seconds would be twice the whole duration, but at time scale 0 none of it counts.
  harness_.StepSeconds(2.0f);
  EXPECT_NEAR(ssh.GetPercentage(), 0.5f, 1e-4f);
  EXPECT_FALSE(ssh.IsDone());
  engine::Time::SetTimeScale(1.0f);
  harness_.StepSeconds(2.0f);
  // Game time is now 0.5 + 2 = 2.5 s into a duration of 1 s, and the progress is clamped to
  // exactly 1.
  EXPECT_EQ(ssh.GetPercentage(), 1.0f);
  EXPECT_TRUE(ssh.IsDone());
}

TEST_F(SmoothStepHelperTest, ExtendingMovesTheWholeWindowLater) {
  game::SmoothStepHelper ssh = game::SmoothStepHelper::CreateWithDuration(4.0f);
  harness_.StepSeconds(3.0f);
  const float endBefore = ssh.endTime;
  ssh.ExtendDuration(2.0f);
  // Start and end both move by 2: counted from the creation, the window 0 to 4 becomes 2 to 6, so
  // at 3 s the progress falls from 0.75 to (3 - 2) / 4 = 0.25.
  EXPECT_NEAR(ssh.GetPercentage(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(ssh.endTime, endBefore + 2.0f);
  EXPECT_FLOAT_EQ(ssh.duration, 4.0f);
}

}  // namespace
