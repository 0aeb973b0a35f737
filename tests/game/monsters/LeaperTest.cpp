#include "game/monsters/Leaper.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

#include "game/core/hero/Hero.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class LeaperTest : public MonsterFightTest {};

TEST_F(LeaperTest, WakesWhenTheHeroComesNearAndLeapsToLashHim) {
  game::Monster* m = Spawn("Leaper");
  ASSERT_NE(m, nullptr);
  auto* leaper = m->GetComponent<game::Leaper>();
  const float woke = SecondsUntil([leaper] { return leaper->isAngry; }, 6.0f);
  EXPECT_LT(woke, 6.0f);
  const int health = hero().health;
  SecondsUntilHurt(4.0f);
  EXPECT_EQ(health - hero().health, kMonsterDamage);
  EXPECT_GE(LogLinesWith("lashed you for " + std::to_string(kMonsterDamage)), 1);
}

TEST_F(LeaperTest, ACalmLeaperIgnoresAStealthedHeroUntilItIsHurt) {
  hero().isStealthed = true;
  game::Monster* m = Spawn("Leaper", 2.0f);
  ASSERT_NE(m, nullptr);
  auto* leaper = m->GetComponent<game::Leaper>();
  // It stays put: a monster that touches a stealthed hero ends his stealth.
  harness().Step(2);
  m->GetComponent<game::MonsterIsPatrolling>()->SetEnabled(false);
  harness().StepSeconds(3.0f);
  ASSERT_TRUE(hero().isStealthed);
  EXPECT_FALSE(leaper->isAngry);
  m->DealDamage(1, game::DamageImpactType::Ranged, nullptr, false, &hero());
  harness().Step(2);
  EXPECT_TRUE(leaper->isAngry) << "hurt from afar, it wakes all the same";
}

TEST_F(LeaperTest, LeavingTheScreenCalmsAndHealsIt) {
  game::Monster* m = Spawn("Leaper");
  ASSERT_NE(m, nullptr);
  m->DealDamage(3, game::DamageImpactType::Ranged, nullptr, false, &hero());
  harness().Step(2);
  auto* leaper = m->GetComponent<game::Leaper>();
  ASSERT_TRUE(leaper->isAngry);
  m->transform()->Translate({200.0f, 0.0f, 0.0f});
  harness().Step(3);
  EXPECT_FALSE(leaper->isAngry);
  EXPECT_EQ(m->health, m->maxHealth);
}

// A hero standing on the ledge in the town's corner, his back to its wall, with a leaper on
// the floor below against the ledge's side: the leaper must leap up over the ledge's edge to
// reach him, not hop on the spot against the wall.
TEST_F(LeaperTest, ALeaperUnderALedgeLeapsUpOntoItToReachTheHero) {
  game::Monster* m = Spawn("Leaper", 2.5f);
  ASSERT_NE(m, nullptr);
  const engine::Vector3 ledge{-10.085f, -0.585f, 0.0f};
  hero().transform()->SetPosition(ledge);
  hero().GetComponent<engine::Rigidbody2D>()->SetPosition({ledge.x, ledge.y});
  m->transform()->SetPosition({-6.5f, -4.1f, 0.0f});
  m->GetComponent<engine::Rigidbody2D>()->SetPosition({-6.5f, -4.1f});
  harness().Step(2);
  m->GetComponent<game::Leaper>()->BecomeAngry();
  const int health = hero().health;
  SecondsUntilHurt(10.0f);
  EXPECT_LT(hero().health, health);
  EXPECT_GT(m->transform()->position().y, ledge.y - 1.5f) << "up on the ledge";
}

}  // namespace
