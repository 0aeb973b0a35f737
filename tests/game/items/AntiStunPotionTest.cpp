/*
 * Tests the anti-stun potion by drinking it as a player does, with the attack key while it is in
 * hand. The cases check the buff's end time on the hero and what happens to the stack and the hand
 * when the last one is drunk.
 */
#include "game/items/AntiStunPotion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/core/hero/HeroBuffs.h"
#include "tests/game/items/InventoryFixture.h"

namespace {

// Two anti-stun potions in hand.
class AntiStunPotionTest : public gametest::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before the inventory is used.
    if (HasFatalFailure()) return;
    potion_ = dynamic_cast<game::AntiStunPotion*>(GivePotion(game::templates::kAntiStunPotion));
    ASSERT_NE(potion_.get(), nullptr);
    potion_->quantity = 2;
    inventory().Equip(potion_->gameObject(), false);
    harness().Step();
  }
  // Answers the game time of the drink.
  float Drink() {
    harness().KeyDown(kAttackKey);
    harness().Step();
    // Read after the frame that handles the press and before any further step, so it matches the
    // time the buff counts from.
    const float at = engine::Time::time();
    harness().KeyUp(kAttackKey);
    harness().Step();
    // Past the hero's attack rate limit, which a drink's press also obeys.
    harness().StepSeconds(kBetweenPresses);
    return at;
  }
  // A Ref reads as null once the potion is destroyed, which the last test relies on.
  engine::Ref<game::AntiStunPotion> potion_;
};

TEST_F(AntiStunPotionTest, ASecondDrinkRestartsTheFiveMinutesRatherThanAddingToThem) {
  const float first = Drink();
  EXPECT_TRUE(FloatingTextShows("Unstunnable!"));
  EXPECT_TRUE(hero().buffs->antiStunPotionEnabled);
  EXPECT_FLOAT_EQ(hero().buffs->antiStunPotionEndTime, first + 300.0f);
  harness().StepSeconds(100.0f);
  ASSERT_TRUE(hero().buffs->antiStunPotionEnabled);
  // Drunk about 100 s after the first, so the effect ends about 400 s after the first drink;
  // adding the durations would make it 600.
  const float second = Drink();
  EXPECT_FLOAT_EQ(hero().buffs->antiStunPotionEndTime, second + 300.0f) << "not 500 s after";
  harness().StepSeconds(300.0f);
  EXPECT_FALSE(hero().buffs->antiStunPotionEnabled);
}

TEST_F(AntiStunPotionTest, TheLastDrinkEmptiesTheStackAndTheNextItemGoesInHand) {
  Drink();
  EXPECT_EQ(potion_->quantity, 1);
  EXPECT_EQ(Held(), "AntiStunPotion");
  Drink();
  harness().Step();
  EXPECT_EQ(potion_.get(), nullptr);
  EXPECT_EQ(Held(), "Axe") << "the entry after the stack, the starting axe";
  EXPECT_EQ(Carried(), (std::vector<std::string>{"HealthPotion", "Axe1"}));
}

}  // namespace
