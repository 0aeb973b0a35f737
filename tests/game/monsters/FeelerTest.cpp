/*
 * Follows a feeler's tongue from the shot to the release, with the hero open, shielded or hidden.
 * The link between the two is kept on both sides: the feeler has its state, while the hero has a
 * list of feelers and the one now pulling him. The tests check both sides, since a feeler that
 * lets go must leave nothing behind on the hero. Waits are long because the moment of the shot
 * varies, and the state is asserted after those that may run out.
 */
#include "game/monsters/Feeler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/items/Shield.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using game::FeelerState;
using gametest::MonsterFightTest;

class FeelerTest : public MonsterFightTest {
 protected:
  void SetUp() override {
    // Seeded before the base set-up, so the random draws repeat from run to run.
    engine::Random::InitState(11);
    MonsterFightTest::SetUp();
  }

  // A feeler hovering beside the hero at his belly's height, facing him.
  game::Feeler* SpawnFeeler(float dx = 3.0f) {
    game::Monster* m = Spawn("Feeler", dx);
    // The position is adjusted below, so a failed spawn has to leave here first.
    if (!m) return nullptr;
    engine::Vector3 at = m->transform()->position();
    at.y = HeroAt().y + 0.4f;
    m->transform()->SetPosition(at);
    return m->GetComponent<game::Feeler>();
  }

  // Looks for this very feeler by address in the hero's list, so another feeler holding him does
  // not count.
  bool Holds(const game::Feeler* feeler) const {
    return std::any_of(hero_->feelers.begin(), hero_->feelers.end(),
                       [feeler](const auto& f) { return f.get() == feeler; });
  }
};

TEST_F(FeelerTest, LicksTheHeroThenReelsHimInAndLetsHimGo) {
  game::Feeler* feeler = SpawnFeeler();
  ASSERT_NE(feeler, nullptr);
  const int health = hero().health;
  EXPECT_LT(SecondsUntil([feeler] { return feeler->state == FeelerState::ExtendingTongue; }, 20.0f),
            20.0f);
  SecondsUntil([feeler] { return feeler->state == FeelerState::RetractingTongue; }, 3.0f);
  ASSERT_EQ(feeler->state, FeelerState::RetractingTongue);
  EXPECT_EQ(health - hero().health, kMonsterDamage);
  EXPECT_EQ(LogLinesWith("tongue</color> licked you for " + std::to_string(kMonsterDamage)), 1);
  EXPECT_EQ(hero().feelerPullingHero.get(), feeler);
  // Being reeled in takes away the hero's control, not just his health.
  EXPECT_FALSE(hero().CanDoStuff());
  // While it reels him in, no blow can kill it.
  game::Monster* monster = feeler->monster.get();
  // The blow is 50 more than the health left, so it would kill at any other time; here it has to
  // stop at 1.
  monster->DealDamage(monster->health + 50, game::DamageImpactType::Melee, nullptr, false, &hero());
  EXPECT_EQ(monster->health, 1);
  EXPECT_FALSE(monster->isSlain());
  SecondsUntil([feeler] { return feeler->state == FeelerState::Wandering; }, 5.0f);
  // Back to wandering means the hero is free, so both his pulling feeler and his list entry must
  // be gone.
  EXPECT_EQ(hero().feelerPullingHero.get(), nullptr);
  EXPECT_FALSE(Holds(feeler));
}

TEST_F(FeelerTest, AShieldRaisedInTimeCatchesTheTongueUntilItIsLowered) {
  // The shield is up for two frames before the feeler exists, so the tongue cannot arrive before
  // it.
  HoldShield();
  harness().Step(2);
  game::Feeler* feeler = SpawnFeeler();
  ASSERT_NE(feeler, nullptr);
  ASSERT_TRUE(hero().shield->IsRaised());
  const int health = hero().health;
  SecondsUntil([feeler] { return feeler->tongueIsLatchedToShield; }, 20.0f);
  ASSERT_TRUE(feeler->tongueIsLatchedToShield);
  // Half a second later the latch must still hold, which shows that it lasts as long as the shield
  // stays up.
  harness().StepSeconds(0.5f);
  EXPECT_EQ(feeler->state, FeelerState::TongueIsLatched);
  EXPECT_EQ(hero().health, health);
  EXPECT_TRUE(Holds(feeler));
  EXPECT_EQ(LogLinesWith("blocked the <color=#6f0050>feeler's tongue"), 1);
  // Lowering the shield is what ends the latch; the tongue then draws back without hurting him.
  harness().KeyUp(kShieldBlockKey);
  harness().Step(3);
  EXPECT_EQ(feeler->state, FeelerState::RetractingTongue);
  SecondsUntil([feeler] { return feeler->state == FeelerState::Wandering; }, 3.0f);
  EXPECT_FALSE(Holds(feeler));
  EXPECT_EQ(hero().health, health);
}

TEST_F(FeelerTest, AFeelerSwitchedOffLetsGoOfTheHeroItHolds) {
  game::Feeler* feeler = SpawnFeeler();
  ASSERT_NE(feeler, nullptr);
  SecondsUntil([this, feeler] { return hero().feelerPullingHero.get() == feeler; }, 20.0f);
  ASSERT_EQ(hero().feelerPullingHero.get(), feeler);
  // No frame is stepped after this, so the release has to happen within the switch-off itself.
  feeler->gameObject()->SetActive(false);
  EXPECT_EQ(hero().feelerPullingHero.get(), nullptr);
  EXPECT_FALSE(Holds(feeler));
  EXPECT_EQ(feeler->state, FeelerState::Wandering);
}

TEST_F(FeelerTest, EachFeelerCountsAgainstItsRoomsCap) {
  auto* room = lc_->currentLevelContainer->GetComponent<game::LevelCreatorRoom>();
  ASSERT_NE(room, nullptr);
  // The room may already have feelers in it, so the count is compared with its starting value.
  const int before = room->feelerCount;
  ASSERT_NE(SpawnFeeler(), nullptr);
  ASSERT_NE(SpawnFeeler(5.0f), nullptr);
  EXPECT_EQ(room->feelerCount, before + 2);
}

TEST_F(FeelerTest, NeverShootsAStealthedHero) {
  // Hidden before the spawn, so the feeler has no frame in which it could sight him.
  hero().isStealthed = true;
  game::Feeler* feeler = SpawnFeeler();
  ASSERT_NE(feeler, nullptr);
  const int health = hero().health;
  harness().StepSeconds(6.0f);
  EXPECT_EQ(feeler->state, FeelerState::Wandering);
  EXPECT_FALSE(feeler->canSeeHero);
  EXPECT_EQ(hero().health, health);
}

}  // namespace
