/*
 * Checks how coins from the pool are set up, how they click on landing, and how many extra coins
 * the heroes' passives add. A coin's landing sound depends on a CoinCollisionHandler component
 * that is taken off after a click and put back a little later, so the tests count these components
 * to see which state the coin is in.
 */
#include "game/progression/Coin.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/progression/CoinCollisionHandler.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

class CoinTest : public gametest::LootSceneTest {};

TEST_F(CoinTest, OneCoinsAreSmallAndTheBiggerCoinsTwiceAsBig) {
  StartWithHeroes(1);
  struct Case {
    int value;
    engine::Vector3 scale;
  };
  const Case cases[] = {
      {1, {0.5f, 0.6f, 1.0f}}, {10, {1.0f, 1.2f, 2.0f}}, {100, {1.0f, 1.2f, 2.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    game::Coin* coin = Pool().PutCoinAtPosition({}, c.value);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->value, c.value);
    const engine::Vector3 scale = coin->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale.x);
    EXPECT_FLOAT_EQ(scale.y, c.scale.y);
    EXPECT_FLOAT_EQ(scale.z, c.scale.z);
    EXPECT_TRUE(coin->canPlaySound);
    // The spin may differ from coin to coin, so only its range is checked.
    EXPECT_GE(coin->spinSpeed, 180.0f);
    EXPECT_LE(coin->spinSpeed, 270.0f);
  }
}

TEST_F(CoinTest, AReusedCoinGetsOneCollisionHandler) {
  StartWithHeroes(1);
  game::Coin* coin = Pool().PutCoinAtPosition({}, 1);
  // The pool has set the coin up once already. Both further calls would add a handler if they did
  // not look for an existing one, and each extra handler could click on its own.
  coin->Init(Hero1(), 1);
  coin->AddCollisionHandler();
  EXPECT_EQ(coin->gameObject()->GetComponents<game::CoinCollisionHandler>().size(), 1u);
}

TEST_F(CoinTest, ACoinClicksOnABlockAndItsOwnClickWaitsAFractionOfASecond) {
  StartWithHeroes(1);
  engine::GameObject* block = engine::GameObject::Create("WallBlock(Clone)");
  block->SetTag(game::tags::kBlock);
  // The block is 1 high and centred 1.5 below the hero, so its top is 1 below him. The coin starts
  // 0.5 above him and 4 to the side, which lets it fall on the block without being picked up.
  block->transform()->SetPosition(At(Hero1()) + engine::Vector3{4.0f, -1.5f, 0.0f});
  block->AddComponent<engine::BoxCollider2D>()->SetSize({6.0f, 1.0f});
  game::Coin* coin = Pool().PutCoinAtPosition(At(Hero1()) + engine::Vector3{4.0f, 0.5f, 0.0f}, 1);
  auto handlers = [coin] {
    return coin->gameObject()->GetComponents<game::CoinCollisionHandler>().size();
  };
  ASSERT_EQ(handlers(), 1u);

  // A negative time means that the coin has not clicked yet. The limit of 60 steps ends the loop
  // if it never lands.
  for (int i = 0; i < 60 && coin->timeLastPlayedHitBlockSound < 0.0f; ++i) harness().Step();
  ASSERT_GE(coin->timeLastPlayedHitBlockSound, 0.0f) << "the landing clicks";
  harness().Step();
  EXPECT_EQ(handlers(), 0u) << "the own click is spent";
  // 0.35 is just past the 0.3 seconds after which the handler returns.
  harness().StepSeconds(0.35f);
  EXPECT_EQ(handlers(), 1u) << "and back after 0.3 s";
}

TEST_F(CoinTest, ExtraCoinsSumEveryHerosPassivesTheDeadIncluded) {
  StartWithHeroes(2);
  const auto heroes = Heroes();
  // Whatever the starting kit rolled.
  for (game::Hero* h : heroes) h->passives.gear_extraCoins = 0;
  EXPECT_EQ(game::Coin::GetExtraCoinsFromAllHeroPassives(heroes[0]), 0);

  heroes[0]->passives.extraCoins = 2;
  heroes[1]->passives.gear_extraCoins = 3;
  Kill(heroes[1]);
  // 2 from one hero and 3 from the gear of the dead one make 5, whichever hero asks. Without a
  // hero the sum is 0.
  EXPECT_EQ(game::Coin::GetExtraCoinsFromAllHeroPassives(heroes[0]), 5);
  EXPECT_EQ(game::Coin::GetExtraCoinsFromAllHeroPassives(heroes[1]), 5);
  EXPECT_EQ(game::Coin::GetExtraCoinsFromAllHeroPassives(nullptr), 0);
}

}  // namespace
