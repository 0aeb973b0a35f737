/*
 * Checks how frame time, time scale and fixed steps relate. Each test steps a harness by frames or
 * seconds and compares the static Time values, or a Recorder's count of fixed updates, with
 * hand-worked numbers. Scale affects game time and fixed steps, but not unscaled or real time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using engine::Time;
using testsupport::Recorder;

namespace {

TEST(TimeTest, FixedStepsFollowScaledTime) {
  struct Case {
    float scale;
    float seconds;
    int fixedSteps;
  };
  // 0.02 s steps: one second is 50 of them at scale 1.
  const Case cases[] = {{1.0f, 1.0f, 50}, {2.0f, 1.0f, 100}, {0.0f, 1.0f, 0}, {0.5f, 1.0f, 25}};
  for (const Case& c : cases) {
    // A new harness per case restarts the clock, which the unscaled time check below relies on.
    engine::testing::Harness h;
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    h.Step();  // Start
    int before = r->fixedUpdates;
    Time::SetTimeScale(c.scale);
    h.StepSeconds(c.seconds);
    EXPECT_EQ(r->fixedUpdates - before, c.fixedSteps) << "scale " << c.scale;
    // One second plus the single 1/60 s frame stepped for Start, whatever the scale.
    EXPECT_NEAR(Time::unscaledTime(), 1.0f + 1.0f / 60.0f, 1e-4f);
  }
}

TEST(TimeTest, ALongFrameSimulatesAtMostAThirdOfASecond) {
  engine::testing::HarnessOptions options;
  options.frameLength = 2.0;
  engine::testing::Harness h(options);
  h.engine().scenes().Register("Empty", [] {});
  h.StartScene("Empty");
  auto* r = GameObject::Create("A")->AddComponent<Recorder>();
  h.Step();
  // 0.3333 / 0.02 is 16.67, and only whole steps run.
  EXPECT_EQ(r->fixedUpdates, 16);  // 1/3 s of 0.02 s steps
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-5f);
}

TEST(TimeTest, GameTimeStopsAtScaleZeroWhileRealTimeRuns) {
  engine::testing::Harness h;
  h.engine().scenes().Register("Empty", [] {});
  h.StartScene("Empty");
  h.StepSeconds(1.0f);
  float game = Time::time();
  Time::SetTimeScale(0.0f);
  h.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Time::time(), game);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-3f);
  // Two seconds at 60 frames each; frames keep counting at scale 0.
  EXPECT_EQ(Time::frameCount(), 120);
  Time::SetTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(h.LogContains("Time scale"));
}

}  // namespace
