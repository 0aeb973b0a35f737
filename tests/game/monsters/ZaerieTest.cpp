/*
 * Checks the zaerie's chase, the pause between its saw cuts, blocking by shield, its delayed
 * explosion and its sleep off screen. The tests drive frames through the harness and read the
 * hero's health, his stats and the log. Death has two stages here: the killing blow only ends its
 * life, and being slain follows with the explosion.
 */
#include "game/monsters/Zaerie.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/items/Shield.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/ZaerieExplosion.h"
#include "game/monsters/ZaerieHandSaw.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class ZaerieTest : public MonsterFightTest {
 protected:
  void SetUp() override {
    // Seeded ahead of the base set-up, so the draws of the starting scene are repeatable too.
    engine::Random::InitState(18);
    MonsterFightTest::SetUp();
  }

  game::Zaerie* SpawnZaerie(float dx = 3.0f) {
    game::Monster* m = Spawn("Zaerie", dx);
    return m ? m->GetComponent<game::Zaerie>() : nullptr;
  }
};

TEST_F(ZaerieTest, DriftsAfterTheHeroAndItsSawCutsHimWithAPauseBetweenCuts) {
  game::Zaerie* zaerie = SpawnZaerie();
  ASSERT_NE(zaerie, nullptr);
  EXPECT_LT(SecondsUntilHurt(15.0f), 15.0f);
  EXPECT_TRUE(zaerie->canSeeHero);
  EXPECT_EQ(LogLinesWith("</color> cut you for " + std::to_string(kMonsterDamage)), 1);
  // The wait above ended on the first cut, so its time opens the list. After that, each frame on
  // which health falls is recorded as another cut.
  std::vector<float> cuts{engine::Time::time()};
  int last = hero().health;
  for (int frame = 0; frame < 10 * 60; ++frame) {
    harness().Step();
    if (hero().health < last) cuts.push_back(engine::Time::time());
    last = hero().health;
  }
  for (size_t i = 1; i < cuts.size(); ++i) {
    // The 0.02 s of tolerance allows for times that are only known to the frame.
    EXPECT_GE(cuts[i] - cuts[i - 1], game::ZaerieHandSaw::kRecutSeconds - 0.02f);
  }
}

TEST_F(ZaerieTest, ASlainZaerieFallsAndBlowsUpWithinFourSecondsLeavingAShortBurst) {
  game::Zaerie* zaerie = SpawnZaerie(5.0f);
  ASSERT_NE(zaerie, nullptr);
  harness().Step(2);
  // The exploded zaerie is gone at the end of its frame: held by reference.
  const engine::Ref<game::Monster> monster = zaerie->monster;
  const engine::Ref<game::Zaerie> kind = zaerie;
  monster->DealDamage(monster->health, game::DamageImpactType::Melee, nullptr, false, &hero());
  EXPECT_FALSE(monster->isAlive);
  EXPECT_FALSE(monster->isSlain());
  // The reference turns false once the monster has been removed, so it is tested before it is
  // used. Either sign, gone or slain, ends the wait.
  const float took = SecondsUntil([&monster] { return !monster || monster->isSlain(); }, 5.0f);
  EXPECT_LE(took, game::Zaerie::kMaxFuseSeconds + 0.05f);
  EXPECT_TRUE(!kind || kind->isDead);
  ASSERT_EQ(CountLive<game::ZaerieExplosion>(), 1);
  harness().StepSeconds(game::ZaerieExplosion::kLifeSeconds + 0.1f);
  EXPECT_EQ(CountLive<game::ZaerieExplosion>(), 0);
}

TEST_F(ZaerieTest, AShieldRaisedTowardTheSawTakesEveryCutAndLogsTheBlockOnce) {
  HoldShield();
  harness().Step(2);
  game::Zaerie* zaerie = SpawnZaerie();
  ASSERT_NE(zaerie, nullptr);
  ASSERT_TRUE(hero().shield->IsRaised());
  const int health = hero().health;
  const int blocks = hero().stats->shieldBlocks;
  SecondsUntil([this, blocks] { return hero().stats->shieldBlocks > blocks; }, 10.0f);
  ASSERT_GT(hero().stats->shieldBlocks, blocks);
  harness().StepSeconds(1.0f);
  // Health has not moved since before the first block, even though the saw had another second to
  // cut.
  EXPECT_EQ(hero().health, health);
  // The counter can rise with repeated blocks while the log holds fewer lines, so the log is
  // bounded by the counter and must show at least one.
  EXPECT_LE(LogLinesWith("blocked the <color=#9198aa>zaerie's buzzsaw"),
            hero().stats->shieldBlocks - blocks);
  EXPECT_GE(LogLinesWith("blocked the <color=#9198aa>zaerie's buzzsaw"), 1);
}

TEST_F(ZaerieTest, HangsStillOffScreenAndWakesWhenItComesBack) {
  game::Zaerie* zaerie = SpawnZaerie();
  ASSERT_NE(zaerie, nullptr);
  game::Monster* m = zaerie->monster.get();
  harness().Step(5);
  const engine::Vector3 home = m->transform()->position();
  // Sixty units to the side takes it out of view; three frames are then enough for it to turn
  // kinematic and switch itself off.
  m->transform()->SetPosition(home + engine::Vector3(60.0f, 0.0f, 0.0f));
  harness().Step(3);
  EXPECT_TRUE(zaerie->thisRigidbody2D->isKinematic());
  EXPECT_FALSE(zaerie->enabled());
  const engine::Vector3 parked = m->transform()->position();
  harness().StepSeconds(1.0f);
  // The position is compared exactly, since a parked zaerie must not drift at all.
  EXPECT_EQ(m->transform()->position().x, parked.x);
  m->transform()->SetPosition(home);
  harness().Step(3);
  EXPECT_FALSE(zaerie->thisRigidbody2D->isKinematic());
  EXPECT_TRUE(zaerie->enabled());
}

}  // namespace
