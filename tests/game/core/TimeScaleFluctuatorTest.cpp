/*
 * Checks how the Time Flux room bends the global time scale and the music's pitch with it. One
 * test calls PitchFor alone; the others start the game scene and build the town before ShowTheRoom
 * instantiates the prefab, then step frames and read engine::Time. The room must hand the normal
 * scale back when it is deactivated.
 */
#include "game/core/TimeScaleFluctuator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "game/progression/ChallengeManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr const char* kTimeFluxRoom = "Prefabs/LevelCreator/TimeFlux/LevelCreatorRoom TimeFlux";

TEST(TimeScaleFluctuatorPitchTest, TheMusicBendsWithTheTimeScaleWithinATenth) {
  // Below 1 the pitch drops by 0.2 per unit of scale, above 1 it rises by 0.1: 0.75 gives 0.95 and
  // 1.5 gives 1.05. Past 0.5 and 2 it stays at 0.9 and 1.1.
  const struct {
    float timeScale;
    float pitch;
  } cases[] = {{0.25f, 0.9f}, {0.5f, 0.9f}, {0.75f, 0.95f}, {1.0f, 1.0f},
               {1.5f, 1.05f}, {2.0f, 1.1f}, {4.0f, 1.1f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(game::TimeScaleFluctuator::PitchFor(c.timeScale), c.pitch, 1e-5f) << c.timeScale;
  }
}

class TimeFluxRoomTest : public gametest::GameSceneTest {
 protected:
  // The Time Flux room's copy, shown the way the reveal shows a room.
  game::TimeScaleFluctuator* ShowTheRoom() {
    engine::GameObject* room =
        engine::Instantiate(engine::Resources::Load(kTimeFluxRoom), engine::Vector3::zero(),
                            engine::Quaternion::identity());
    room->SetActive(true);
    return room->GetComponent<game::TimeScaleFluctuator>();
  }

  struct Swing {
    // The two extremes start on the wrong sides of the expected scales, so the first frame
    // replaces both.
    float lowest = 100.0f;
    float highest = 0.0f;
    std::set<float> targets;
    bool pitchFollowed = true;
  };

  // Watches the room for some real seconds.
  Swing Watch(game::TimeScaleFluctuator& flux, float seconds) {
    Swing seen;
    // Counted at 60 frames to the second, so 20 s is 1200 steps, whatever the room does to the
    // time scale.
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
      harness().Step();
      const float scale = engine::Time::timeScale();
      seen.lowest = std::min(seen.lowest, scale);
      seen.highest = std::max(seen.highest, scale);
      seen.targets.insert(flux.scaleB);
      if (std::abs(flux.music->pitch() - game::TimeScaleFluctuator::PitchFor(scale)) > 1e-5f) {
        seen.pitchFollowed = false;
      }
    }
    return seen;
  }
};

TEST_F(TimeFluxRoomTest, TimeAndMusicSwingWhileTheRoomShowsAndSettleWhenItGoes) {
  StartGameScene();
  BuildTheTown();
  game::TimeScaleFluctuator* flux = ShowTheRoom();
  ASSERT_NE(flux, nullptr);
  ASSERT_TRUE(flux->music);

  const Swing seen = Watch(*flux, 20.0f);

  EXPECT_GE(seen.lowest, game::TimeScaleFluctuator::kSlowest - 1e-4f);
  EXPECT_LE(seen.highest, game::TimeScaleFluctuator::kFastest + 1e-4f);
  EXPECT_GT(seen.highest - seen.lowest, 0.2f) << "it swings";
  // Swings last 3 to 6 real seconds, so 20 s see at least four targets.
  EXPECT_GE(seen.targets.size(), 4u);
  EXPECT_TRUE(seen.pitchFollowed);

  flux->gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TimeFluxRoomTest, APausedGameStaysPaused) {
  StartGameScene();
  BuildTheTown();
  game::TimeScaleFluctuator* flux = ShowTheRoom();
  harness().StepSeconds(1.0f);

  engine::Time::SetTimeScale(0.0f);
  // Longer than the longest swing of 6 s, so a new target falling due must not lift the scale off
  // 0 either.
  harness().StepSeconds(7.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

  engine::Time::SetTimeScale(1.0f);
  Watch(*flux, 0.1f);
  EXPECT_GE(engine::Time::timeScale(), game::TimeScaleFluctuator::kSlowest);
}

TEST_F(TimeFluxRoomTest, TheDoubleSpeedChallengeDoublesTheSwing) {
  KeepChallengeManager(game::ChallengeType::DoubleSpeedChallenge);
  StartGameScene();
  BuildTheTown();
  game::TimeScaleFluctuator* flux = ShowTheRoom();

  const Swing seen = Watch(*flux, 20.0f);

  EXPECT_GE(seen.lowest, 2.0f * game::TimeScaleFluctuator::kSlowest - 1e-4f);
  EXPECT_LE(seen.highest, 2.0f * game::TimeScaleFluctuator::kFastest + 1e-4f);
  EXPECT_TRUE(seen.pitchFollowed);
  flux->gameObject()->SetActive(false);
  // Under this challenge the normal scale is 2, so that is where it settles, not at 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

}  // namespace
