/*
 * Plays an archer against the hero in a running level and judges it by its effects: the delay
 * before an arrow flies, the log lines and the health lost. The tests spawn the monster, step the
 * game by frames or seconds, then read the hero and the log. FirstLoose measures from the moment
 * it is called, so it has to follow the spawn with no steps in between.
 */
#include "game/monsters/Archer.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/ArcherArrow.h"
#include "game/monsters/Monster.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class ArcherTest : public MonsterFightTest {
 protected:
  // Seconds from the spawn to the first arrow in flight.
  float FirstLoose() {
    return SecondsUntil([this] { return CountLive<game::ArcherArrow>() > 0; }, 10.0f);
  }
};

TEST_F(ArcherTest, ExclaimsThenLoosesItsFirstArrowAfterTheDrawAndHitsForItsDamage) {
  game::Monster* m = Spawn("Archer");
  ASSERT_NE(m, nullptr);
  const float loose = FirstLoose();
  // Sighting in the first frames, then 1.25 to 1.75 s of aim and draw.
  EXPECT_GE(loose, 1.25f);
  EXPECT_LE(loose, 1.85f);
  EXPECT_EQ(LogLinesWith("spotted you"), 1);
  // Read while the arrow is still in flight, so the difference below is the cost of that hit.
  const int health = hero().health;
  SecondsUntilHurt(2.0f);
  EXPECT_EQ(health - hero().health, kMonsterDamage);
  EXPECT_EQ(LogLinesWith("hit you for " + std::to_string(kMonsterDamage)), 1);
}

TEST_F(ArcherTest, UnderThePunishmentEveryDelayHalves) {
  EnemiesAttackTwiceAsFast();
  ASSERT_NE(Spawn("Archer"), nullptr);
  const float loose = FirstLoose();
  // Half of 1.25 to 1.75 s is 0.625 to 0.875 s; the bounds leave a little room for sighting and
  // whole frames.
  EXPECT_GE(loose, 0.6f);
  EXPECT_LE(loose, 0.95f);
}

TEST_F(ArcherTest, AHeroInsideItsBodyIsKnockedAwayInsteadOfShot) {
  game::Monster* m = Spawn("Archer", 4.0f);
  ASSERT_NE(m, nullptr);
  harness().Step(2);
  // Walked into it.
  hero().transform()->SetPosition(m->transform()->position() + engine::Vector3(0.3f, 0.4f, 0.0f));
  harness().StepSeconds(2.0f);
  EXPECT_GE(LogLinesWith("knocked you away"), 1);
  EXPECT_EQ(LogLinesWith("knocked you away"), 1) << "the same line is never added twice in a row";
}

TEST_F(ArcherTest, NeverHurtsADeadHero) {
  ASSERT_NE(Spawn("Archer"), nullptr);
  hero().health = 0;
  hero().isAlive = false;
  harness().StepSeconds(8.0f);
  EXPECT_EQ(LogLinesWith("hit you for"), 0);
  EXPECT_EQ(hero().health, 0);
}

TEST_F(ArcherTest, DoesNotSeeAStealthedHeroAndKeepsPatrolling) {
  hero().isStealthed = true;
  // Far enough that its patrol cannot bump into him (a touch ends stealth).
  game::Monster* m = Spawn("Archer", 8.0f);
  ASSERT_NE(m, nullptr);
  const int health = hero().health;
  harness().StepSeconds(2.0f);
  // If the stealth had ended, the checks below would say nothing about a hidden hero.
  ASSERT_TRUE(hero().isStealthed);
  EXPECT_FALSE(m->GetComponent<game::Archer>()->canSeeHero);
  EXPECT_EQ(LogLinesWith("spotted you"), 0);
  EXPECT_EQ(hero().health, health);
}

}  // namespace
