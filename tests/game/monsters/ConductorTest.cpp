/*
 * Times a conductor's attack from its charge to the hurt, and checks the two ways the hero can
 * escape it. The appearance of a LightningBoltGroup marks the strike, and the health lost
 * afterwards shows whether it landed. Moving the hero after that moment tests the strike itself,
 * while hiding him earlier tests the charge.
 */
#include "game/monsters/Conductor.h"

#include <gtest/gtest.h>

#include "game/core/hero/Hero.h"
#include "game/monsters/ConductorGradient.h"
#include "game/monsters/LightningBoltGroup.h"
#include "game/monsters/Monster.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class ConductorTest : public MonsterFightTest {};

TEST_F(ConductorTest, ChargesWithItsHaloThenStrikesWhereTheHeroStands) {
  game::Monster* m = Spawn("Conductor");
  ASSERT_NE(m, nullptr);
  auto* conductor = m->GetComponent<game::Conductor>();
  // The halo starts half a second before the shot: the tell.
  const float charge =
      SecondsUntil([conductor] { return conductor->conductorGradient->enabled(); }, 5.0f);
  EXPECT_GE(charge, 0.55f);
  EXPECT_LE(charge, 1.35f);
  const float strike =
      SecondsUntil([this] { return CountLive<game::LightningBoltGroup>() > 0; }, 5.0f);
  // Counted from the frame the halo came on, because the wait before it stopped there.
  EXPECT_NEAR(strike, 0.5f, 0.05f);
  const int health = hero().health;
  SecondsUntilHurt(1.0f);
  EXPECT_EQ(health - hero().health, kMonsterDamage);
  EXPECT_EQ(LogLinesWith("zapped you for " + std::to_string(kMonsterDamage)), 1);
}

TEST_F(ConductorTest, AHeroWhoStepsAwayBeforeTheChainArrivesIsNotStruck) {
  game::Monster* m = Spawn("Conductor");
  ASSERT_NE(m, nullptr);
  SecondsUntil([this] { return CountLive<game::LightningBoltGroup>() > 0; }, 5.0f);
  const int health = hero().health;
  // The bolts exist but have not hurt him yet, so a move of 6 units now has to be enough to
  // escape.
  hero().transform()->Translate({0.0f, 6.0f, 0.0f});
  harness().StepSeconds(0.5f);
  EXPECT_EQ(hero().health, health);
}

TEST_F(ConductorTest, LosingSightDropsTheCharge) {
  game::Monster* m = Spawn("Conductor");
  ASSERT_NE(m, nullptr);
  // Three frames are about 0.05 s, well before the earliest halo at 0.55 s.
  harness().Step(3);
  hero().isStealthed = true;
  const int health = hero().health;
  harness().StepSeconds(5.0f);
  EXPECT_EQ(CountLive<game::LightningBoltGroup>(), 0);
  EXPECT_EQ(hero().health, health);
}

}  // namespace
