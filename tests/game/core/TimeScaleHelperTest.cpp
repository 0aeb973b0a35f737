/*
 * Calls TimeScaleHelper::SetTimeScale in a scene with or without a tagged ChallengeManager and
 * compares the scale that engine::Time then holds. Under DoubleSpeedChallenge 1 becomes 2 while 0
 * stays 0, so a pause still pauses; the other rows come through unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/TimeScaleHelper.h"
#include "game/progression/ChallengeManager.h"

namespace {

struct ScaleCase {
  const char* name;
  bool withManager;
  game::ChallengeType challenge;
  float asked;
  float applied;
};

class TimeScaleHelperTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleHelperTest, OnlyTheDoubleSpeedChallengeDoublesTheScale) {
  const ScaleCase& c = GetParam();
  engine::testing::Harness harness;
  // Captures the case by value, so the scene builder holds its own copy.
  harness.engine().scenes().Register("Scene", [c] {
    if (!c.withManager) return;
    engine::GameObject* go = engine::GameObject::Create("ChallengeManager");
    go->SetTag(game::tags::kChallengeManager);
    go->AddComponent<game::ChallengeManager>()->currentChallenge.type = c.challenge;
  });
  harness.StartScene("Scene");
  game::TimeScaleHelper::SetTimeScale(c.asked);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.applied);
}

// The row names become test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeScaleHelperTest,
    ::testing::Values(
        ScaleCase{"DoubleSpeedResumes", true, game::ChallengeType::DoubleSpeedChallenge, 1, 2},
        ScaleCase{"DoubleSpeedPauses", true, game::ChallengeType::DoubleSpeedChallenge, 0, 0},
        ScaleCase{"OtherChallenge", true, game::ChallengeType::AxeChallenge, 1, 1},
        ScaleCase{"NoChallenge", true, game::ChallengeType::None, 0.5f, 0.5f},
        ScaleCase{"NoManager", false, game::ChallengeType::None, 1, 1}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

}  // namespace
