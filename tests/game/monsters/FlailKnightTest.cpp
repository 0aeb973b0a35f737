/*
 * Fights a flail knight and checks how often its ball can hurt, what a shield changes and what a
 * stun does to the swing. The knight sights the hero, its spinner runs the swing through its
 * states, and the ball deals the blow. The tests read the spinner for the timing, and the hero's
 * health, position and log for the effect.
 */
#include "game/monsters/FlailKnight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/items/Shield.h"
#include "game/monsters/FlailKnightBall.h"
#include "game/monsters/FlailKnightBallSpinner.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using game::FlailKnightBallSpinnerState;
using gametest::MonsterFightTest;

class FlailKnightTest : public MonsterFightTest {
 protected:
  void SetUp() override {
    // Seeded ahead of the base set-up, so that the random draws there repeat as well.
    engine::Random::InitState(18);
    MonsterFightTest::SetUp();
  }

  // Null when the spawn fails; the tests assert it before reaching for the spinner.
  game::FlailKnight* SpawnKnight(float dx = 2.0f) {
    game::Monster* m = Spawn("FlailKnight", dx);
    return m ? m->GetComponent<game::FlailKnight>() : nullptr;
  }
};

TEST_F(FlailKnightTest, SwingsItsFlailAtASightedHeroAndSmashesHimAtMostTwiceASecond) {
  game::FlailKnight* knight = SpawnKnight();
  ASSERT_NE(knight, nullptr);
  game::FlailKnightBallSpinner* spinner = knight->spinner.get();
  ASSERT_NE(spinner, nullptr);
  EXPECT_LT(SecondsUntil(
                [spinner] { return spinner->state != FlailKnightBallSpinnerState::IdleIn; }, 3.0f),
            3.0f);
  EXPECT_TRUE(knight->canSeeHero);
  EXPECT_LT(SecondsUntilHurt(10.0f), 10.0f);
  EXPECT_EQ(LogLinesWith("</color> smashed you for " + std::to_string(kMonsterDamage)), 1);

  // Every hit after that comes at least half a second after the one before.
  std::vector<float> hits{engine::Time::time()};
  int last = hero().health;
  // Eight seconds at 60 frames a second, stepped one by one so that each drop in health gets the
  // time of its own frame.
  for (int frame = 0; frame < 8 * 60; ++frame) {
    harness().Step();
    if (hero().health < last) hits.push_back(engine::Time::time());
    last = hero().health;
  }
  for (size_t i = 1; i < hits.size(); ++i) {
    // The slack of 0.02 s is just over one frame of 0.0167 s, as hits are timed in whole frames.
    EXPECT_GE(hits[i] - hits[i - 1], game::FlailKnightBall::kRehitSeconds - 0.02f);
  }
}

TEST_F(FlailKnightTest, AShieldRaisedTowardTheBallTakesTheBlowsButTheHeroIsStillKnocked) {
  HoldShield();
  harness().Step(2);
  game::FlailKnight* knight = SpawnKnight();
  ASSERT_NE(knight, nullptr);
  ASSERT_TRUE(hero().shield->IsRaised());
  const int health = hero().health;
  const float startX = HeroAt().x;
  // His health should not change, so a shift of more than 1 unit is the sign that the ball has
  // struck the shield.
  SecondsUntil([this, startX] { return std::abs(HeroAt().x - startX) > 1.0f; }, 8.0f);
  EXPECT_GT(std::abs(HeroAt().x - startX), 1.0f);
  // Two more seconds leave room for further blows, which must not get through either.
  harness().StepSeconds(2.0f);
  EXPECT_EQ(hero().health, health);
  EXPECT_EQ(LogLinesWith("smashed you"), 0);
}

TEST_F(FlailKnightTest, AStunHoldsTheSwingForItsLengthButTheBallKeepsTurning) {
  game::FlailKnight* knight = SpawnKnight(3.0f);
  ASSERT_NE(knight, nullptr);
  game::FlailKnightBallSpinner* spinner = knight->spinner.get();
  SecondsUntil([spinner] { return spinner->state == FlailKnightBallSpinnerState::GoingOut; }, 3.0f);
  ASSERT_EQ(spinner->state, FlailKnightBallSpinnerState::GoingOut);
  const float endsAt = spinner->ssh.endTime;
  game::MonsterIsStunned* stun = knight->monster->monsterIsStunned.get();
  stun->Stun();
  const float held = stun->endTime - engine::Time::time();
  // The swing's end moves by the length of the stun: with an end at 10 s and a stun of 2 s, it
  // becomes 12 s. No frame runs between the readings, so the shift comes from Stun alone.
  EXPECT_NEAR(spinner->ssh.endTime, endsAt + held, 1e-3f);
  const float angle = spinner->transform()->localEulerAngles().z;
  harness().Step(5);
  // The stun delays the change of state but not the rotation, so the angle must differ after five
  // frames.
  EXPECT_NE(spinner->transform()->localEulerAngles().z, angle);
  EXPECT_FALSE(knight->canSeeHero);
}

}  // namespace
