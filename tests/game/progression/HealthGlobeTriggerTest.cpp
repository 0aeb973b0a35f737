/*
 * Checks what a health globe gives, who receives it and when the globe is used up. The tests call
 * ProcessTrigger with a hero's collider and then compare health, the statistics and the log line.
 * A globe that healed someone is destroyed at the end of the frame and not returned to the pool,
 * so until then only its hasBeenPickedUp flag stops a second contact.
 */
#include "game/progression/HealthGlobeTrigger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/progression/HealthGlobe.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

std::string GlobeLine(int n) {
  return "You picked up a <color=#f83636>health globe</color> and recovered <color=#24ec2e>" +
         std::to_string(n) + " health</color>.";
}

class HealthGlobeTriggerTest : public gametest::LootSceneTest {
 protected:
  game::HealthGlobe* GlobeAt(engine::Vector3 at) { return Pool().PutHealthGlobeAtPosition(at); }
  static game::HealthGlobeTrigger& TriggerOf(game::HealthGlobe* globe) {
    return *globe->gameObject()->GetComponentInChildren<game::HealthGlobeTrigger>(true);
  }
};

TEST_F(HealthGlobeTriggerTest, AGlobeGivesAQuarterToAThirdOfMaximumHealth) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  // The amount is random, so twenty fixed seeds sample it in a repeatable way. With a maximum of
  // 100 the share reads directly as 25 to 33 points. Health goes back to 10 each time, so even the
  // largest result, 43, stays clear of the maximum.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    hero->maxHealth = 100;
    hero->health = 10;
    TriggerOf(GlobeAt({10.0f, 0.0f, 0.0f})).ProcessTrigger(BodyOf(hero));
    const int healed = hero->health - 10;
    EXPECT_GE(healed, 25);
    EXPECT_LE(healed, 33);
    EXPECT_EQ(Log().GetLastEntry(), GlobeLine(healed));
  }
}

TEST_F(HealthGlobeTriggerTest, HealthStopsAtTheMaximumButTheWholeAmountCounts) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  hero->maxHealth = 100;
  // From 98 there is room for 2 points, yet a globe gives at least 25. Health stops at 100, while
  // the statistics and the log line both keep the full amount.
  hero->health = 98;
  TriggerOf(GlobeAt({10.0f, 0.0f, 0.0f})).ProcessTrigger(BodyOf(hero));
  EXPECT_EQ(hero->health, 100);
  EXPECT_GE(hero->stats->healthRecovered, 25);
  EXPECT_EQ(Log().GetLastEntry(), GlobeLine(hero->stats->healthRecovered));
}

TEST_F(HealthGlobeTriggerTest, AGlobeHealsEveryLivingHeroOnceAndIsThenDestroyed) {
  StartWithHeroes(2);
  const auto heroes = Heroes();
  for (game::Hero* hero : heroes) hero->health = 1;
  game::HealthGlobe* globe = GlobeAt({10.0f, 0.0f, 0.0f});
  // The Ref reads as null once the globe is destroyed, whereas the raw pointer could not be
  // checked after that.
  engine::Ref<game::HealthGlobe> ref(globe);
  game::HealthGlobeTrigger& trigger = TriggerOf(globe);
  trigger.ProcessTrigger(BodyOf(heroes[1]));
  const int first = heroes[0]->health;
  // Still in the same frame: the globe goes at its end.
  trigger.ProcessTrigger(BodyOf(heroes[0]));
  EXPECT_GT(first, 1);
  EXPECT_EQ(heroes[0]->health, first) << "a second contact heals nobody";
  EXPECT_GT(heroes[1]->health, 1);
  harness().Step();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(Pool().healthGlobes.empty()) << "a picked-up globe is not pooled";
}

TEST_F(HealthGlobeTriggerTest, AGlobeTouchedWhileEveryHeroIsDeadStays) {
  StartWithHeroes(1);
  Kill(Hero1());
  game::HealthGlobe* globe = GlobeAt({10.0f, 0.0f, 0.0f});
  TriggerOf(globe).ProcessTrigger(BodyOf(Hero1()));
  // With nobody to heal, the globe is not marked as used, so it stays in the room for a later
  // contact.
  EXPECT_FALSE(globe->hasBeenPickedUp);
  harness().Step();
  EXPECT_TRUE(globe->gameObject()->activeSelf());
  EXPECT_EQ(Hero1()->health, 0);
}

}  // namespace
