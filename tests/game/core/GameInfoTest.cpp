/*
 * Exercises the scene's game record: which record is the global one, how it judges injury, how
 * long an input reset lasts and who heals on a kill. Tests that need two players or a challenge
 * keep an object for it before the scene starts, since the scene reads it while being set up. They
 * then change hero fields by hand, call the record directly and compare health, statistics and
 * combat log lines.
 */
#include <gtest/gtest.h>

#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/items/WeaponWheel.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class GameInfoTest : public gametest::GameSceneTest {
 protected:
  void StartTwoPlayerGame() {
    KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
    StartGameScene();
    harness().Step();
    ASSERT_EQ(SceneRecord().heroes.size(), 2u);
  }
  // Counts from 1 like the player numbers, so 1 reads index 0. The caller must stay within the
  // heroes seated.
  game::Hero& HeroNumber(int n) { return *SceneRecord().heroes[static_cast<size_t>(n - 1)]; }
  size_t LogLines() const { return UI()->combatLog->events.size(); }
};

TEST_F(GameInfoTest, TheSceneRecordIsTheGlobalOneEvenWithAKeptCopy) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  // Two records are alive at this point, the kept one and the scene's, and the global pointer must
  // hold the scene's.
  EXPECT_EQ(game::GameInfo::global.get(), &SceneRecord());
  EXPECT_TRUE(game::GameInfo::NewGameInfoIsLocalCoop());
}

TEST_F(GameInfoTest, SomeoneIsInjuredCountsADeadHero) {
  StartTwoPlayerGame();
  EXPECT_FALSE(SceneRecord().SomeoneIsInjured());
  game::Hero& fallen = HeroNumber(2);
  fallen.health = 0;
  fallen.isAlive = false;
  EXPECT_TRUE(SceneRecord().SomeoneIsInjured());
}

TEST_F(GameInfoTest, InputResetLastsUntilTheRecordsNextStep) {
  StartGameScene();
  harness().Step();
  // Set by hand so that the reset has something to clear.
  UI()->weaponWheel->hasPressedDownToOpen = true;
  SceneRecord().ResetInputForThisFrame();
  EXPECT_TRUE(SceneRecord().inputWasResetThisFrame);
  EXPECT_FALSE(UI()->weaponWheel->hasPressedDownToOpen);
  harness().Step();
  EXPECT_FALSE(SceneRecord().inputWasResetThisFrame);
}

TEST_F(GameInfoTest, HealthOnKillHealsEveryInjuredHeroWithThePassive) {
  StartTwoPlayerGame();
  game::Hero& injured = HeroNumber(1);
  // Ten points are missing and the passive gives 2 + 1 = 3, so the hero ends 7 below the maximum,
  // with 3 counted as recovered.
  injured.health = injured.maxHealth - 10;
  injured.passives.healthOnKill = 2;
  injured.passives.gear_healthOnKill = 1;
  game::Hero& healthy = HeroNumber(2);
  // Has the passive but full health, so this hero must gain nothing and add no log line; the count
  // below rises by one, not two.
  healthy.passives.healthOnKill = 5;
  const size_t linesBefore = LogLines();

  SceneRecord().ExecuteHealthOnKillForAllHeroes();

  EXPECT_EQ(injured.health, injured.maxHealth - 7);
  EXPECT_EQ(injured.stats->healthRecovered, 3);
  EXPECT_EQ(healthy.health, healthy.maxHealth);
  ASSERT_EQ(LogLines(), linesBefore + 1);
  const game::CombatLogEvent& line = UI()->combatLog->events.back();
  EXPECT_EQ(line.description,
            "Your <color=#ff0000>health on kill</color> passive let you recover "
            "<color=#24ec2e>3 health</color>.");
  ASSERT_TRUE(line.texture1.has_value());
  EXPECT_EQ(line.texture1->name, "Heart");
  EXPECT_FALSE(line.texture2.has_value());
}

TEST_F(GameInfoTest, HealthOnKillSkipsTheDeadTheUnhurtAndHeroesWithoutThePassive) {
  StartTwoPlayerGame();
  game::Hero& dead = HeroNumber(1);
  // Only health is changed and isAlive is not touched, so zero health must be enough to be
  // skipped.
  dead.health = 0;
  dead.passives.healthOnKill = 4;
  game::Hero& withoutPassive = HeroNumber(2);
  withoutPassive.health = 1;
  const size_t linesBefore = LogLines();

  SceneRecord().ExecuteHealthOnKillForAllHeroes();

  EXPECT_EQ(dead.health, 0);
  EXPECT_EQ(withoutPassive.health, 1);
  EXPECT_EQ(LogLines(), linesBefore);
}

TEST_F(GameInfoTest, NobodyHealsOnKillUnderTheOneHundredHealthChallenge) {
  KeepChallengeManager(game::ChallengeType::OneHundredHealthChallenge);
  StartGameScene();
  game::Hero& hero = *Hero1();
  hero.health = 10;
  // With a passive of 4, a heal would show as a health above 10.
  hero.passives.healthOnKill = 4;
  SceneRecord().ExecuteHealthOnKillForAllHeroes();
  EXPECT_EQ(hero.health, 10);
}

}  // namespace
