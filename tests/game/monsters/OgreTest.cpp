/*
 * Lets an ogre fight the hero and checks when it throws its bottle, what the burst does to him and
 * what happens to a shield held the wrong way. The tests step the scene until a condition holds or
 * a time limit runs out, then look at the state left behind.
 */
#include "game/monsters/Ogre.h"

#include <gtest/gtest.h>

#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/items/Shield.h"
#include "game/monsters/Monster.h"
#include "game/monsters/OgreBottle.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class OgreTest : public MonsterFightTest {};

TEST_F(OgreTest, ThrowsItsBottleAfterTheWindUpAndTheBurstHurtsAndStunsTheHero) {
  game::Monster* m = Spawn("Ogre");
  ASSERT_NE(m, nullptr);
  auto* ogre = m->GetComponent<game::Ogre>();
  // Sighting, 0.5 to 0.7 s, a 0.5 s wind-up and the let-go 0.15 s into the release.
  const float thrown =
      SecondsUntil([ogre] { return static_cast<bool>(ogre->lastBottleThrown); }, 5.0f);
  // The shortest path is 0.5 + 0.5 + 0.15 = 1.15 s and the longest 0.7 + 0.5 + 0.15 = 1.35 s; the
  // remaining 0.1 s is room for the sighting.
  EXPECT_GE(thrown, 1.15f);
  EXPECT_LE(thrown, 1.45f);
  const int health = hero().health;
  SecondsUntilHurt(5.0f);
  EXPECT_EQ(health - hero().health, kMonsterDamage);
  EXPECT_TRUE(hero().isStunned);
  EXPECT_EQ(LogLinesWith("smashed you for " + std::to_string(kMonsterDamage)), 1);
}

TEST_F(OgreTest, NeverThrowsASecondBottleWhileTheFirstIsFlyingOrTheDelayRuns) {
  game::Monster* m = Spawn("Ogre");
  ASSERT_NE(m, nullptr);
  auto* ogre = m->GetComponent<game::Ogre>();
  SecondsUntil([ogre] { return static_cast<bool>(ogre->lastBottleThrown); }, 5.0f);
  const float first = ogre->timeLastBottleThrown;
  SecondsUntil([ogre, first] { return ogre->timeLastBottleThrown > first; }, 10.0f);
  // If no second bottle came within the limit, the difference is 0 and this check fails too.
  EXPECT_GE(ogre->timeLastBottleThrown - first, game::Ogre::throwDelay);
}

TEST_F(OgreTest, AHeroHitFromBehindHisShieldHasItForcedDown) {
  HoldShield();
  harness().Step(2);
  ASSERT_NE(Spawn("Ogre"), nullptr);
  // He turns his back on the ogre, shield still up.
  engine::Vector3 scale = hero().transform()->localScale();
  scale.x = -scale.x;
  hero().transform()->SetLocalScale(scale);
  // The key is released and pressed again after the turn, and the assertion below makes sure the
  // shield is up before the bottle hits.
  harness().KeyUp(kShieldBlockKey);
  harness().Step(2);
  HoldShield();
  harness().Step(2);
  ASSERT_TRUE(hero().shield->IsRaised());
  SecondsUntilHurt(6.0f);
  harness().Step();
  EXPECT_FALSE(hero().shield->IsRaised());
}

}  // namespace
