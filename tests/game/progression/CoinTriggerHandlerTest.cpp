/*
 * Follows a coin from the contact with a hero to the payout, the combat log line and the return to
 * the pool. One test lets the physics raise the contact, while the others call ProcessTrigger with
 * a hero's collider, so that they control who touches the coin and how often. The hasBeenPickedUp
 * flag on the coin keeps repeated contacts from counting twice and is cleared when the pool hands
 * the coin out again.
 */
#include "game/progression/CoinTriggerHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/hud/CombatLog.h"
#include "game/progression/Coin.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

const std::string kOneCoinLine = "You picked up <color=#fbd85a>1 coin</color>.";

std::string CoinsLine(int n) {
  return "You picked up <color=#fbd85a>" + std::to_string(n) + " coins</color>.";
}

class CoinTriggerHandlerTest : public gametest::LootSceneTest {
 protected:
  game::Coin* CoinAt(engine::Vector3 at, int value) { return Pool().PutCoinAtPosition(at, value); }
  // The argument true includes inactive objects in the search. It matters when a test touches a
  // coin that has already gone back to the pool and been switched off.
  static game::CoinTriggerHandler& TriggerOf(game::Coin* coin) {
    return *coin->gameObject()->GetComponentInChildren<game::CoinTriggerHandler>(true);
  }
  // Asks for exactly one entry, so a coin returned to the pool twice does not count as idle and
  // fails the test as well.
  static bool IsIdle(game::Coin* coin) {
    const auto& idle = Pool().coins;
    return std::count_if(idle.begin(), idle.end(),
                         [coin](const engine::Ref<game::Coin>& c) { return c.get() == coin; }) == 1;
  }
};

TEST_F(CoinTriggerHandlerTest, TheCoinLineSaysOneCoinOrTheNumberInTheCoinColour) {
  StartWithHeroes(1);
  EXPECT_EQ(game::CoinTriggerHandler::CreateCombatLogString(1), kOneCoinLine);
  EXPECT_EQ(game::CoinTriggerHandler::CreateCombatLogString(110), CoinsLine(110));
}

TEST_F(CoinTriggerHandlerTest, ACoinDroppedOnTheHeroIsPickedUpAtTheNextPhysicsStep) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  game::Coin* coin = CoinAt(At(hero), 10);
  // Nothing calls the trigger here; the steps give the physics time to report the overlap.
  harness().Step(3);

  EXPECT_EQ(hero->coins, 10);
  EXPECT_EQ(hero->stats->coinsEarned, 10);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  EXPECT_TRUE(IsIdle(coin));
  EXPECT_EQ(Log().GetLastEntry(), CoinsLine(10));
}

TEST_F(CoinTriggerHandlerTest, PickUpsInARowGrowOneRunningLineUntilSomethingElseIsLogged) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  // Three ones in a row rewrite a single line from 1 to 2 to 3 coins, so the log has one line for
  // the total and not three lines.
  for (int i = 0; i < 3; ++i) TriggerOf(CoinAt({}, 1)).ProcessTrigger(BodyOf(hero));
  EXPECT_EQ(CountLines(CoinsLine(3)), 1u);
  EXPECT_EQ(Log().GetLastEntry(), CoinsLine(3));
  EXPECT_EQ(hero->coins, 3);

  // A ten after the ones joins the same line.
  TriggerOf(CoinAt({}, 10)).ProcessTrigger(BodyOf(hero));
  EXPECT_EQ(Log().GetLastEntry(), CoinsLine(13));

  // Any other entry ends the run. The next coin then opens a new line at 1, and the one after it
  // raises that line to 2, while the old line stays at 13.
  Log().AddEntry("Something else.");
  TriggerOf(CoinAt({}, 1)).ProcessTrigger(BodyOf(hero));
  EXPECT_EQ(Log().GetLastEntry(), kOneCoinLine);
  EXPECT_EQ(CountLines(CoinsLine(13)), 1u) << "the old line keeps its total";
  TriggerOf(CoinAt({}, 1)).ProcessTrigger(BodyOf(hero));
  EXPECT_EQ(Log().GetLastEntry(), CoinsLine(2));
}

TEST_F(CoinTriggerHandlerTest, ACoinPaysEveryLivingHeroAndOnlyThePickerSeesIt) {
  StartWithHeroes(3);
  const auto heroes = Heroes();
  ASSERT_EQ(heroes.size(), 3u);
  Kill(heroes[2]);
  // Taken after the kill, so that anything the death itself logs is not counted.
  const size_t linesBefore = Log().events.size();

  TriggerOf(CoinAt({}, 10)).ProcessTrigger(BodyOf(heroes[1]));

  EXPECT_EQ(heroes[0]->coins, 10);
  EXPECT_EQ(heroes[1]->coins, 10);
  // The dead hero gets nothing, and the two living ones receive the full 10 each; the value is not
  // split.
  EXPECT_EQ(heroes[2]->coins, 0);
  EXPECT_EQ(Log().events.size(), linesBefore + 1) << "one line, for the picker";
}

TEST_F(CoinTriggerHandlerTest, ADeadPickerPaysTheLivingWithoutALogLine) {
  StartWithHeroes(2);
  const auto heroes = Heroes();
  Kill(heroes[0]);
  const size_t linesBefore = Log().events.size();
  // The dead hero's body can still set off the payout. The line belongs to the picker, so with a
  // dead picker nobody gets one.
  TriggerOf(CoinAt({}, 1)).ProcessTrigger(BodyOf(heroes[0]));
  EXPECT_EQ(heroes[0]->coins, 0);
  EXPECT_EQ(heroes[1]->coins, 1);
  EXPECT_EQ(Log().events.size(), linesBefore);
}

TEST_F(CoinTriggerHandlerTest, ACoinTouchedWhileEveryHeroIsDeadGoesBackToThePoolOnce) {
  StartWithHeroes(1);
  game::Hero* hero = Hero1();
  Kill(hero);
  game::Coin* coin = CoinAt({}, 10);
  TriggerOf(coin).ProcessTrigger(BodyOf(hero));
  EXPECT_TRUE(IsIdle(coin));
  // The coin is used up even though nobody was paid.
  EXPECT_TRUE(coin->hasBeenPickedUp);

  // A second contact in the same step: the coin is already out of play.
  TriggerOf(coin).ProcessTrigger(BodyOf(hero));
  EXPECT_TRUE(IsIdle(coin));
  EXPECT_EQ(hero->coins, 0);

  // Handed out again, it is a fresh coin that can be picked up.
  EXPECT_EQ(CoinAt({}, 1), coin);
  EXPECT_FALSE(coin->hasBeenPickedUp);
  EXPECT_FALSE(IsIdle(coin));
}

TEST_F(CoinTriggerHandlerTest, ContactsWithAnythingButAHeroAreIgnored) {
  StartWithHeroes(1);
  game::Coin* coin = CoinAt({}, 1);
  game::Coin* other = CoinAt({5.0f, 0.0f, 0.0f}, 1);
  // The collider passed in belongs to another coin, so no hero can be found from it.
  TriggerOf(coin).ProcessTrigger(*other->GetComponent<engine::Collider2D>());
  EXPECT_TRUE(coin->gameObject()->activeSelf());
  EXPECT_FALSE(coin->hasBeenPickedUp);
  EXPECT_EQ(Hero1()->coins, 0);
}

}  // namespace
