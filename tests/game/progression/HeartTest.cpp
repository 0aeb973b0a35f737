/*
 * Checks plain and super hearts from the contact with a hero to the healing, the log line and the
 * return to the pool. Most tests call ProcessTrigger directly on the heart, and one leaves the
 * contact to the physics. Hearts are reused, so whatever a test or a pickup changes on one has to
 * be reset when the pool hands it out again.
 */
#include "game/progression/Heart.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

const std::string kHeartLine =
    "You picked up a <color=#ff0000>heart</color> and recovered <color=#24ec2e>1 "
    "health</color>.";

class HeartTest : public gametest::LootSceneTest {
 protected:
  game::Heart* HeartAt(engine::Vector3 at) { return Pool().PutHeartAtPosition(at); }
  // Only tells whether the heart is in the pool at all. To rule out a double return, a test must
  // also check the size of the list.
  static bool IsIdle(game::Heart* heart) {
    for (const engine::Ref<game::Heart>& h : Pool().hearts) {
      if (h.get() == heart) return true;
    }
    return false;
  }
};

TEST_F(HeartTest, AHeartAtFullHealthStillHealsOneAndTheHerosFrameCapsIt) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  ASSERT_EQ(hero->health, hero->maxHealth);
  HeartAt({10.0f, 0.0f, 0.0f})->ProcessTrigger(BodyOf(hero));
  // The pickup adds its point without looking at the maximum, so health is one too high until the
  // hero's own frame brings it back.
  EXPECT_EQ(hero->health, hero->maxHealth + 1);
  EXPECT_EQ(hero->stats->healthRecovered, 1);
  EXPECT_EQ(Log().GetLastEntry(), kHeartLine);
  harness().Step();
  EXPECT_EQ(hero->health, hero->maxHealth);
}

TEST_F(HeartTest, AHeartOnTheHeroIsPickedUpByThePhysics) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  hero->health = 10;
  game::Heart* heart = HeartAt(At(hero));
  harness().Step(3);
  EXPECT_EQ(hero->health, 11) << "the trigger and the floor collider both touch: one heal";
  EXPECT_TRUE(IsIdle(heart));
  EXPECT_EQ(CountLines(kHeartLine), 1u);
}

TEST_F(HeartTest, OneHeartHealsEveryLivingHeroOnceAndGoesBackToThePoolOnce) {
  StartWithHeroes(3);
  const auto heroes = Heroes();
  for (game::Hero* hero : heroes) hero->health = 5;
  Kill(heroes[2]);
  game::Heart* heart = HeartAt({10.0f, 0.0f, 0.0f});

  heart->ProcessTrigger(BodyOf(heroes[0]));
  // A second contact before any frame has passed. Both living heroes still end at 6, which is 5
  // plus one heal, and the pool gets the heart once.
  heart->ProcessTrigger(BodyOf(heroes[1]));

  EXPECT_EQ(heroes[0]->health, 6);
  EXPECT_EQ(heroes[1]->health, 6);
  EXPECT_EQ(heroes[2]->health, 0);
  EXPECT_EQ(CountLines(kHeartLine), 2u) << "one line per healed hero";
  EXPECT_EQ(Pool().hearts.size(), 1u);
  EXPECT_TRUE(IsIdle(heart));
}

TEST_F(HeartTest, AHeartTouchedWhileEveryHeroIsDeadStaysWhereItIs) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  Kill(hero);
  game::Heart* heart = HeartAt({10.0f, 0.0f, 0.0f});
  heart->ProcessTrigger(BodyOf(hero));
  EXPECT_TRUE(heart->gameObject()->activeSelf());
  // Going back to the pool depends on someone being healed, so here the heart stays in play.
  EXPECT_FALSE(IsIdle(heart));
  EXPECT_EQ(hero->health, 0);
}

TEST_F(HeartTest, ASuperHeartHealsToFullAndTheNextHeartFromThePoolIsPlainAgain) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  hero->health = 7;
  game::Heart* heart = HeartAt({10.0f, 0.0f, 0.0f});
  // Sets up the state of a super heart by hand: no solid collider and the flag set. Both must be
  // undone on reuse, which the second half of the test checks.
  heart->physicalCircleCollider->SetEnabled(false);
  heart->isSuperHeart = true;
  heart->ProcessTrigger(BodyOf(hero));
  EXPECT_EQ(hero->health, hero->maxHealth);
  // The statistics count what was missing, the maximum less 7, and not a fixed amount.
  EXPECT_EQ(hero->stats->healthRecovered, hero->maxHealth - 7);
  EXPECT_EQ(Log().GetLastEntry(),
            "<color=#e8a3e5>Lady Ashcrondel</color> restored you to full health.");

  game::Heart* next = HeartAt({10.0f, 0.0f, 0.0f});
  // It has to be the same object, or the checks below would say nothing about resetting.
  EXPECT_EQ(next, heart);
  EXPECT_FALSE(next->isSuperHeart);
  EXPECT_TRUE(next->physicalCircleCollider->enabled());
  EXPECT_EQ(next->amountToHeal, 1);
  // Starting from 7 again, 8 shows a plain heal of one; a flag left behind would fill the hero up.
  hero->health = 7;
  next->ProcessTrigger(BodyOf(hero));
  EXPECT_EQ(hero->health, 8);
}

}  // namespace
