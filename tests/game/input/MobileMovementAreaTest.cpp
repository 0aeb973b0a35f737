#include "game/input/MobileMovementArea.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "tests/game/input/TouchFixture.h"

namespace {

using engine::TouchPhase;
using game::MobileMovementTouchType;

// One frame of a single finger: an event (or none, the finger staying still) and the walk
// the area reports after it.
struct Frame {
  bool event;
  TouchPhase phase;
  float x;
  // -1 left, 0 none, 1 right.
  int walk;
};

class MobileMovementAreaTest : public gametest::TouchTest {
 protected:
  void Play(MobileMovementTouchType mode, const std::vector<Frame>& frames, const char* what) {
    game::SettingsManager::Global->savedSettings.mobileMovementTouchType = mode;
    game::Hero& hero = *Hero1();
    for (size_t i = 0; i < frames.size(); ++i) {
      const Frame& f = frames[i];
      if (f.event) Touch(5, f.phase, {f.x, 0.3f});
      harness().Step(1);
      const int walk = Moves().movingRight ? 1 : Moves().movingLeft ? -1 : 0;
      EXPECT_EQ(walk, f.walk) << what << ", frame " << i;
      // The hero's action queries read the same walk.
      EXPECT_EQ(game::HeroInput::GetAction(game::MimAction::MoveRight, &hero), walk == 1)
          << what << ", frame " << i;
    }
    if (!frames.empty() && frames.back().phase != TouchPhase::Ended) {
      Touch(5, TouchPhase::Ended, {frames.back().x, 0.3f});
    }
    harness().Step(2);
  }
};

// The threshold is 0.05 of the width: half of it is 0.025.
TEST_F(MobileMovementAreaTest, SliderWalksOnceTheFingerSlidesHalfTheThreshold) {
  StartTouchPlay();
  ASSERT_FLOAT_EQ(Moves().thumbRollThreshold, 0.05f);
  Play(MobileMovementTouchType::Slider,
       {
           {true, TouchPhase::Began, 0.20f, 0},
           {false, TouchPhase::Stationary, 0.20f, 0},
           {true, TouchPhase::Moved, 0.21f, 0},
           {true, TouchPhase::Moved, 0.23f, 1},
           {false, TouchPhase::Stationary, 0.23f, 1},
           // Back by less than the whole threshold keeps walking right.
           {true, TouchPhase::Moved, 0.19f, 1},
           // Back by the whole threshold from the reference reverses at once.
           {true, TouchPhase::Moved, 0.17f, -1},
           {true, TouchPhase::Moved, 0.16f, -1},
           {true, TouchPhase::Ended, 0.16f, 0},
       },
       "slider");
}

TEST_F(MobileMovementAreaTest, StaticWalksTowardsTheFingerFromTheArrowsCentre) {
  StartTouchPlay();
  // The arrows' centre sits at the saved 0.18 W.
  Play(MobileMovementTouchType::Static,
       {
           {true, TouchPhase::Began, 0.18f, 0},
           {true, TouchPhase::Moved, 0.25f, 1},
           {true, TouchPhase::Moved, 0.18f, 1},
           {true, TouchPhase::Moved, 0.10f, -1},
           {true, TouchPhase::Moved, 0.18f, -1},
           {false, TouchPhase::Stationary, 0.18f, -1},
           {true, TouchPhase::Moved, 0.30f, 1},
           {true, TouchPhase::Ended, 0.30f, 0},
       },
       "static");
}

TEST_F(MobileMovementAreaTest, LiftingEveryFingerEndsTheSlideButASecondFingerKeepsIt) {
  StartTouchPlay();
  game::SettingsManager::Global->savedSettings.mobileMovementTouchType =
      MobileMovementTouchType::Slider;
  Touch(5, TouchPhase::Began, {0.2f, 0.3f});
  harness().Step(1);
  Touch(6, TouchPhase::Began, {0.8f, 0.6f});
  Touch(5, TouchPhase::Moved, {0.3f, 0.3f});
  harness().Step(1);
  ASSERT_TRUE(Moves().movingRight);
  Touch(6, TouchPhase::Ended, {0.8f, 0.6f});
  harness().Step(1);
  EXPECT_TRUE(Moves().movingRight) << "the walking finger is still down";
  EXPECT_TRUE(Moves().touchBeganWasValid);
  Touch(5, TouchPhase::Ended, {0.3f, 0.3f});
  harness().Step(2);
  EXPECT_FALSE(Moves().movingRight);
  EXPECT_FALSE(Moves().touchBeganWasValid);
  // A finger sliding into the zone without landing in it does not walk.
  Touch(7, TouchPhase::Began, {0.7f, 0.3f});
  harness().Step(1);
  Touch(7, TouchPhase::Moved, {0.2f, 0.3f});
  harness().Step(1);
  Touch(7, TouchPhase::Moved, {0.4f, 0.3f});
  harness().Step(1);
  EXPECT_FALSE(Moves().movingRight || Moves().movingLeft);
}

TEST_F(MobileMovementAreaTest, AStripButtonTouchIsNotAMovementStart) {
  StartTouchPlay();
  // Low in the zone, left of the strip's buttons, a touch starts a slide; on the next-item
  // button, which also lies in the zone, it does not.
  Touch(5, TouchPhase::Began, {0.1f, 0.05f});
  harness().Step(1);
  EXPECT_TRUE(Moves().touchBeganWasValid);
  Touch(5, TouchPhase::Ended, {0.1f, 0.05f});
  harness().Step(2);
  Touch(6, TouchPhase::Began, {0.4f, 0.05f});
  harness().Step(1);
  EXPECT_TRUE(Buttons().nextItemDown);
  EXPECT_FALSE(Moves().touchBeganWasValid) << "the next-item press does not start a slide";
}

}  // namespace
