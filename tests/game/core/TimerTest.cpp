/*
 * Steps a game::Timer on the harness clock through a zero duration and through a restart after it
 * has run out.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/core/Timer.h"

namespace {

TEST(TimerTest, ZeroDurationWarnsOnceAndIsAlreadyDone) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register("Empty", [] {});
  harness.StartScene("Empty");
  harness.Step(3);
  game::Timer timer;
  timer.SetNewDuration(0.0f);
  EXPECT_EQ(harness.LogCount("WARNING: Timer's new duration is 0"), 1u);
  EXPECT_TRUE(timer.IsDone());
  // Progress reads 0 although the timer is done, so the two must not be derived from each other.
  EXPECT_EQ(timer.PercentageDone(), 0.0f);
}

TEST(TimerTest, RestartingTakesTheNewDurationFromNow) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register("Empty", [] {});
  harness.StartScene("Empty");
  game::Timer timer;
  timer.SetNewDuration(1.0f);
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(timer.IsDone());
  timer.SetNewDuration(2.0f);
  EXPECT_FALSE(timer.IsDone());
  harness.StepSeconds(1.0f);
  // 1 s into the new 2 s.
  EXPECT_NEAR(timer.PercentageDone(), 0.5f, 1e-4f);
  EXPECT_EQ(harness.LogCount("WARNING: Timer's new duration is 0"), 0u);
}

}  // namespace
