/*
 * Follows a bloat through its states, from sighting the hero to bursting, and checks what the
 * blast does to him and to a second bloat. The tests wait for a state with a time limit, then
 * assert that state, because the wait can also end by running out. A burst bloat can be destroyed
 * while a test still needs it, so the tests that go past a burst hold the monster by reference,
 * not by raw pointer.
 */
#include "game/monsters/Bloat.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroBuffs.h"
#include "game/core/saves/SettingsManager.h"
#include "game/monsters/BloatGib.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using game::BloatState;
using gametest::MonsterFightTest;

class BloatTest : public MonsterFightTest {
 protected:
  // The seed is set before the base set-up runs, so random draws made there and in the spawns
  // after it come from the same sequence on each run.
  void SetUp() override {
    engine::Random::InitState(18);
    MonsterFightTest::SetUp();
  }

  // Gives null when the spawn fails, so callers assert the result before they use it.
  game::Bloat* SpawnBloat(float dx = 4.0f) {
    game::Monster* m = Spawn("Bloat", dx);
    return m ? m->GetComponent<game::Bloat>() : nullptr;
  }
};

TEST_F(BloatTest, HopsToTheHeroStabsItselfAndItsBlastHurtsAndStunsHim) {
  game::SettingsManager::Global->savedSettings.allowBlood = true;
  game::Bloat* bloat = SpawnBloat();
  ASSERT_NE(bloat, nullptr);
  // The burst bloat is gone at the end of its frame: held by reference.
  const engine::Ref<game::Monster> monster = bloat->monster;
  SecondsUntil([bloat] { return bloat->state == BloatState::Exclaiming; }, 3.0f);
  ASSERT_EQ(bloat->state, BloatState::Exclaiming);
  SecondsUntil([bloat] { return bloat->state == BloatState::Suiciding; }, 10.0f);
  ASSERT_EQ(bloat->state, BloatState::Suiciding);
  const int health = hero().health;
  EXPECT_LT(SecondsUntilHurt(5.0f), 5.0f);
  // The blast costs double the usual monster damage, and the log line has to name the doubled
  // figure too.
  EXPECT_EQ(health - hero().health, 2 * kMonsterDamage);
  // A reference to a destroyed monster tests false, so the order matters: isSlain is asked only
  // while the monster still exists.
  EXPECT_TRUE(!monster || monster->isSlain());
  EXPECT_TRUE(hero().isStunned);
  EXPECT_EQ(LogLinesWith("</color> nipped you for " + std::to_string(2 * kMonsterDamage)), 1);
  // The burst body: its pieces stun for a few seconds, then they are plain gibs.
  harness().StepSeconds(0.1f);
  ASSERT_GT(CountLive<game::BloatGib>(), 0);
  harness().StepSeconds(game::BloatGib::kMaxLifeSeconds + 0.1f);
  for (const auto& go : harness().engine().world().objects()) {
    // Templates and objects on their way out are skipped; a gib that remains may stay in the
    // world, but its component has to be switched off by now.
    if (go->isTemplate() || go->IsDestroying()) continue;
    if (const auto* gib = go->GetComponent<game::BloatGib>()) {
      EXPECT_FALSE(gib->enabled());
    }
  }
}

TEST_F(BloatTest, AnAntiStunPotionKeepsTheHurtButNotTheStun) {
  hero().buffs->antiStunPotionEnabled = true;
  // The end time is on the game clock, and 60 s ahead outlasts the 15 s wait for the blast.
  hero().buffs->antiStunPotionEndTime = engine::Time::time() + 60.0f;
  game::Bloat* bloat = SpawnBloat();
  ASSERT_NE(bloat, nullptr);
  EXPECT_LT(SecondsUntilHurt(15.0f), 15.0f);
  EXPECT_FALSE(hero().isStunned);
}

TEST_F(BloatTest, OneBlastStunsTheNextBloatAndSetsItOffAMomentLater) {
  game::Bloat* first = SpawnBloat(6.0f);
  // Both bloats stand at the same distance, which puts the second within the first one's blast.
  game::Bloat* second = SpawnBloat(6.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  harness().Step();
  // The slain bloat is gone at the end of its frame: hold on to it by reference.
  const engine::Ref<game::Monster> next = second->monster;
  first->Slay();
  harness().Step();
  ASSERT_TRUE(next);
  // One frame after the blast the second bloat is stunned but still alive, which separates the
  // chained burst from an instant kill.
  EXPECT_TRUE(next->monsterIsStunned->isStunned);
  EXPECT_FALSE(next->isSlain());
  // One frame of the 0.3 s has passed already.
  const float took = SecondsUntil([&next] { return !next || next->isSlain(); }, 1.0f);
  // The wait began one frame late, so 1/60 s is added back: a measured 0.283 s counts as 0.3 s.
  EXPECT_NEAR(took + 1.0f / 60.0f, 0.3f, 0.04f);
}

TEST_F(BloatTest, AHeroWhoGoesIntoStealthLeavesAHoppingBloatWaitingThenPatrolling) {
  game::Bloat* bloat = SpawnBloat(6.0f);
  ASSERT_NE(bloat, nullptr);
  SecondsUntil([bloat] { return bloat->state == BloatState::JumpingTowardsHero; }, 4.0f);
  ASSERT_EQ(bloat->state, BloatState::JumpingTowardsHero);
  hero().isStealthed = true;
  const float paused =
      SecondsUntil([bloat] { return bloat->state == BloatState::PauseBeforeResetting; }, 2.0f);
  EXPECT_LT(paused, 2.0f);
  const float waited =
      SecondsUntil([bloat] { return bloat->state == BloatState::Patrolling; }, 3.0f);
  // The wait starts when the pause is first seen, so its length is the pause itself, give or take
  // three frames.
  EXPECT_NEAR(waited, game::Bloat::kResetPauseSeconds, 0.05f);
  EXPECT_FALSE(bloat->canSeeHero);
}

TEST_F(BloatTest, AFrozenBloatTakesTwiceAsLongToGetOverTheSighting) {
  game::Bloat* bloat = SpawnBloat(6.0f);
  ASSERT_NE(bloat, nullptr);
  // Set before the sighting, so that the length of the exclaiming state is worked out with the ice
  // already on.
  bloat->monster->iciclesAreActive = true;
  SecondsUntil([bloat] { return bloat->state == BloatState::Exclaiming; }, 3.0f);
  ASSERT_EQ(bloat->state, BloatState::Exclaiming);
  EXPECT_NEAR(bloat->sshState.duration, 2.0f * game::Bloat::kExclaimSeconds, 1e-4f);
}

}  // namespace
