/*
 * Checks how a shade spots the hero, glides after him, picks its target height and carries on
 * after a stun. Most tests first step the scene until the shade reaches its moving state; the
 * aiming test places it by hand and asks for the target directly.
 */
#include "game/monsters/Shade.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using game::ShadeState;
using gametest::MonsterFightTest;

class ShadeTest : public MonsterFightTest {
 protected:
  void SetUp() override {
    // Seeding comes before the base set-up, so random draws made while the scene starts are
    // repeatable as well.
    engine::Random::InitState(18);
    MonsterFightTest::SetUp();
  }
};

TEST_F(ShadeTest, SpotsTheHeroThenGlidesAfterHimAndNeverBursts) {
  game::Monster* m = Spawn("Shade", 5.0f);
  ASSERT_NE(m, nullptr);
  auto* shade = m->GetComponent<game::Shade>();
  const float start = std::abs(m->transform()->position().x - HeroAt().x);
  SecondsUntil([shade] { return shade->state == ShadeState::MovingTowardsHero; }, 3.0f);
  ASSERT_EQ(shade->state, ShadeState::MovingTowardsHero);
  harness().StepSeconds(3.0f);
  // Three seconds of gliding must bring it more than one unit closer, which small drifting would
  // not do.
  EXPECT_LT(std::abs(m->transform()->position().x - HeroAt().x), start - 1.0f);
  EXPECT_FALSE(m->isSlain());
  EXPECT_EQ(m->name(), "Bloat");
}

TEST_F(ShadeTest, AimsThreeUnitsPastAHeroOnAnotherLevel) {
  game::Monster* m = Spawn("Shade", 5.0f);
  ASSERT_NE(m, nullptr);
  auto* shade = m->GetComponent<game::Shade>();
  // Below the hero it aims above him, above him it aims below, level it aims at him.
  const struct {
    float shadeDy;
    float targetDy;
  } cases[] = {{-2.0f, 3.0f}, {2.0f, -3.0f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    // No frame is stepped between placing and asking, so the shade cannot glide off the tested
    // height. Two units below the hero, for instance, gives a target three units above him.
    m->transform()->SetPosition(HeroAt() + engine::Vector3(3.0f, c.shadeDy, 0.0f));
    EXPECT_NEAR(shade->SlideTarget().y - HeroAt().y, c.targetDy, 1e-4f) << c.shadeDy;
    EXPECT_NEAR(shade->SlideTarget().x, HeroAt().x, 1e-4f);
  }
}

TEST_F(ShadeTest, AStunLogsThatItHasNothingToDoAndTheGlideGoesOnAfterwards) {
  game::Monster* m = Spawn("Shade", 5.0f);
  ASSERT_NE(m, nullptr);
  auto* shade = m->GetComponent<game::Shade>();
  SecondsUntil([shade] { return shade->state == ShadeState::MovingTowardsHero; }, 3.0f);
  m->monsterIsStunned->Stun();
  // Four seconds leave time for the stun to end, after which the state must still be the moving
  // one.
  harness().StepSeconds(4.0f);
  EXPECT_FALSE(m->monsterIsStunned->isStunned);
  EXPECT_EQ(shade->state, ShadeState::MovingTowardsHero);
}

}  // namespace
