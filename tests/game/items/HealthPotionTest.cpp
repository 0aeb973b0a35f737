/*
 * Checks the health potion from the sip to the last healed point. Pressing Attack with the potion
 * in hand spends one and puts an effect under the hero, and that effect hands out the health over
 * the next few seconds. Drinking and letting go are separate steps, because an empty stack stays
 * in hand until the key is released. The hero starts 40 points short of his maximum.
 */
#include "game/items/HealthPotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/hero/HeroStats.h"
#include "game/items/HealthPotionEffect.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Punisher.h"
#include "tests/game/items/InventoryFixture.h"

namespace {

// The starting kit's health potion in hand, the hero at 10 of 50 health.
class HealthPotionTest : public gametest::InventoryTest {
 protected:
  static constexpr int kMaxHealth = 50;
  static constexpr int kWoundedHealth = 10;

  void SetUp() override {
    InventoryTest::SetUp();
    if (HasFatalFailure()) return;
    // The cast gives null if the first entry of the kit is not a health potion, which the next
    // line catches.
    potion_ = dynamic_cast<game::HealthPotion*>(inventory().items[0].get());
    ASSERT_NE(potion_, nullptr);
    inventory().Equip(potion_->gameObject(), false);
    hero().maxHealth = kMaxHealth;
    hero().health = kWoundedHealth;
    harness().Step();
  }

  // Leaves the key down; LetGo has to follow before the hero can drink again.
  void Drink() {
    harness().KeyDown(kAttackKey);
    harness().Step();
  }
  void LetGo() {
    harness().KeyUp(kAttackKey);
    harness().Step();
  }
  // An effect that has finished may still be found while it waits to be destroyed, so it is not
  // counted.
  int EffectsUnderTheHero() {
    int n = 0;
    for (auto* effect : hero().gameObject()->GetComponentsInChildren<game::HealthPotionEffect>()) {
      if (!effect->gameObject()->IsDestroying()) ++n;
    }
    return n;
  }

  // A Ref and not a plain pointer, because it reads null once the potion is destroyed, and the
  // test of the last potion checks just that.
  engine::Ref<game::HealthPotion> potion_;
};

TEST_F(HealthPotionTest, ADrinkHealsOnePointAtATimeOverAboutThreeSeconds) {
  Drink();
  EXPECT_EQ(potion_->quantity, 0);
  EXPECT_TRUE(FloatingTextShows("Restoring health..."));
  ASSERT_EQ(EffectsUnderTheHero(), 1);
  // The amount varies, so it is read from the effect. The lower bound is 0.33 * 50 = 16.5, rounded
  // up to 17.
  const int n = hero().GetComponentInChildren<game::HealthPotionEffect>()->healthPointsToGive;
  EXPECT_GE(n, static_cast<int>(std::ceil(0.33f * kMaxHealth)));
  EXPECT_LE(n, kMaxHealth);

  harness().StepSeconds(1.0f);
  const int partway = hero().health;
  EXPECT_GT(partway, kWoundedHealth) << "healing has begun";
  EXPECT_LT(partway, std::min(kMaxHealth, kWoundedHealth + n)) << "but is not done";
  harness().StepSeconds(2.5f);
  // Health stops at the maximum while the statistic does not: with n = 45 the hero ends at 50, yet
  // 45 points are recorded. With n = 17 he ends at 27.
  EXPECT_EQ(hero().health, std::min(kMaxHealth, kWoundedHealth + n));
  EXPECT_EQ(hero().stats->healthRecovered, n) << "every point counts, past the maximum too";
  EXPECT_EQ(EffectsUnderTheHero(), 0);
  ASSERT_EQ(LinesWith("You recovered").size(), 1u);
  EXPECT_NE(LinesWith("You recovered")[0].find(std::to_string(n) + " health"), std::string::npos);
}

TEST_F(HealthPotionTest, AtFullHealthTheDrinkIsRefusedAndNothingIsSpent) {
  // Set after SetUp has wounded him, so the refusal can only come from his health.
  hero().health = kMaxHealth;
  Drink();
  EXPECT_EQ(potion_->quantity, 1);
  EXPECT_FALSE(potion_->beingDrunk);
  EXPECT_EQ(EffectsUnderTheHero(), 0);
}

TEST_F(HealthPotionTest, ARuleAgainstHealingPotionsSpendsThePotionForNothing) {
  struct Case {
    const char* rule;
    void (*apply)(HealthPotionTest&);
  };
  const Case cases[] = {
      {"the punishment",
       [](HealthPotionTest&) {
         game::Punishments& p = game::MyUI::GetUI()->punisher->finalPunishments;
         p.areEnabled = true;
         p.noHealingPotions = true;
       }},
      {"the one-hundred-health challenge",
       [](HealthPotionTest&) {
         game::ChallengeManager::Get()->currentChallenge.type =
             game::ChallengeType::OneHundredHealthChallenge;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    c.apply(*this);
    // Two potions, so that one is left and the stack survives into the next case.
    potion_->quantity = 2;
    Drink();
    EXPECT_TRUE(FloatingTextShows("No healing potions allowed!"));
    EXPECT_EQ(potion_->quantity, 1) << "spent all the same";
    EXPECT_EQ(EffectsUnderTheHero(), 0);
    LetGo();
    // As long as a whole heal takes in the first test, so a late effect would show.
    harness().StepSeconds(3.5f);
    EXPECT_EQ(hero().health, kWoundedHealth);
    // Both rules are lifted after each case, so that the punishment cannot stand in for the
    // challenge.
    game::MyUI::GetUI()->punisher->finalPunishments.noHealingPotions = false;
    game::ChallengeManager::Get()->currentChallenge.type = game::ChallengeType::None;
  }
}

TEST_F(HealthPotionTest, TheLastPotionLeavesOnlyWhenAttackIsLetGo) {
  Drink();
  harness().StepSeconds(0.5f);
  EXPECT_EQ(Held(), "HealthPotion") << "the drinking pose holds while Attack is held";
  EXPECT_TRUE(potion_->beingDrunk);
  LetGo();
  EXPECT_EQ(Held(), "Axe") << "the next entry goes in hand";
  EXPECT_EQ(Carried(), (std::vector<std::string>{"Axe1"}));
  // The entry has already left the list, but the object itself is only checked for destruction a
  // frame later.
  harness().Step();
  EXPECT_EQ(potion_.get(), nullptr) << "the empty stack is gone";
}

TEST_F(HealthPotionTest, DyingDuringTheHealEndsItWithoutALogLine) {
  Drink();
  LetGo();
  harness().StepSeconds(0.5f);
  // Health and the alive flag are set directly, so the effect has to notice the death by itself
  // while it is running.
  hero().health = 0;
  hero().isAlive = false;
  harness().StepSeconds(3.0f);
  EXPECT_EQ(EffectsUnderTheHero(), 0);
  EXPECT_TRUE(LinesWith("You recovered").empty());
}

}  // namespace
