/*
 * Checks when a full heal counts towards an achievement: a super heart given at exactly 1 health
 * sends HealPlease, while the console's heal command does not. Each test hangs a HealPleaseCounter
 * on the achievement helper's object through StartWithAchievements, sets the hero's health by
 * hand, triggers a heal and reads the counter. A heart's message is checked at once, but its
 * healing only after frames have passed.
 */
#include "game/story/HealHero.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/MyUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class HealPleaseCounter : public engine::Behaviour {
  ENGINE_COMPONENT(HealPleaseCounter)

 public:
  int received = 0;
  void HealPlease() { ++received; }
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table{
        engine::Method("HealPlease", &HealPleaseCounter::HealPlease)};
    return table;
  }
};

class HealHeroTest : public gametest::GameSceneTest {
 protected:
  HealPleaseCounter& StartWithAchievements() {
    StartGameScene();
    BuildTheTown();
    harness().Step(1);
    engine::GameObject::Create("LocalAchievements")->SetTag(game::tags::kLocalAchievementManager);
    return *UI()->achievementHelper->AddComponent<HealPleaseCounter>();
  }
};

TEST_F(HealHeroTest, ASuperHeartHealsToFullAndAtOneHealthEarnsItsAchievement) {
  HealPleaseCounter& counter = StartWithAchievements();
  game::Hero& hero = *Hero1();
  hero.health = 2;
  game::HealHero::GiveSuperHeart(&hero);
  EXPECT_EQ(counter.received, 0) << "only at exactly 1 health";
  harness().StepSeconds(0.5f);
  EXPECT_EQ(hero.health, hero.maxHealth) << "the heart lands on the hero and is taken at once";

  // The first heart left him at full health, so he is put back to 1. The count is read without a
  // step, so the message must be sent inside the call itself.
  hero.health = 1;
  game::HealHero::GiveSuperHeart(&hero);
  EXPECT_EQ(counter.received, 1);
}

TEST_F(HealHeroTest, TheConsolesHealEarnsNoAchievementEvenAsTheFirstCheat) {
  HealPleaseCounter& counter = StartWithAchievements();
  game::Hero& hero = *Hero1();
  hero.health = 1;
  // Guards the premise that heal is the first cheat of this game.
  ASSERT_FALSE(UI()->devConsole->CheatLinesShown());
  ASSERT_TRUE(UI()->devConsole->RunCommand("heal"));
  EXPECT_EQ(counter.received, 0);
  EXPECT_EQ(hero.health, hero.maxHealth);
}

}  // namespace
