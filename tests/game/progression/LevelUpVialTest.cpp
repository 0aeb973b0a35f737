/*
 * Follows a hero drinking the old man's vials in the town: stepping up, the timed sips, and the
 * reward that comes in point by point. Most tests place the hero with DrinkAt, wait for a time
 * built from kDrinkSeconds, and compare his values with those taken before. The rewards are random
 * within a range, so the gain is measured and then matched against the log line. The remaining
 * tests cover refusal, death midway, refilled vials and walking past them.
 */
#include "game/progression/LevelUpVial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/story/OldMan1.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

constexpr int kKeyE = 101;
// Lining up, inserting, three sips (0.666 s each), then the reward's first point.
constexpr float kDrinkSeconds = 5.0f * 0.666f + 0.3f;

class LevelUpVialTest : public gametest::LootSceneTest {
 protected:
  // The three vials are asserted here because the helpers rely on them; VialOf falls back on the
  // first one.
  void SetUp() override {
    StartWithHeroes(1);
    engine::GameObject* man =
        engine::GameObject::Find("/LevelCreator/LevelCreatorRoom Encampment/OldMan1(Clone)");
    ASSERT_NE(man, nullptr) << "the old man stands in the town";
    oldMan_ = man->GetComponent<game::OldMan1>();
    ASSERT_EQ(oldMan_->vialsSpawned.size(), 3u);
  }

  // Empty references are skipped. If no vial matches, the failure is recorded and the first vial
  // is returned, since a reference must point at something.
  game::LevelUpVial& VialOf(game::LevelUpVialType type) {
    for (const engine::Ref<game::LevelUpVial>& vial : oldMan_->vialsSpawned) {
      if (vial && vial->vialType == type) return *vial;
    }
    ADD_FAILURE() << "no vial of that type";
    return *oldMan_->vialsSpawned.front();
  }

  // A negative offset puts the hero left of the vial, a positive one right of it. Transform and
  // body are both moved so that they agree, and two frames pass before the key so that the vial
  // can notice him.
  void DrinkAt(game::LevelUpVial& vial, float offsetX = -0.2f) {
    game::Hero* hero = Hero1();
    const engine::Vector3 at = vial.transform()->position() + engine::Vector3(offsetX, 0.9f, 0.0f);
    hero->transform()->SetPosition(at);
    hero->GetComponent<engine::Rigidbody2D>()->SetPosition({at.x, at.y});
    harness().Step(2);
    harness().TapKey(kKeyE);
    harness().Step(1);
  }

  game::OldMan1* oldMan_ = nullptr;
};

TEST_F(LevelUpVialTest, ARedVialRaisesMaximumHealthByOneToFiveAndLeavesTheHeroAtFullHealth) {
  game::Hero* hero = Hero1();
  // Low health makes the full healing visible; a hero already at full health would prove nothing.
  hero->health = 20;
  const int maxHealth = hero->maxHealth;
  game::LevelUpVial& vial = VialOf(game::LevelUpVialType::MaxHealth);
  DrinkAt(vial);
  EXPECT_EQ(hero->drinkingVial.get(), &vial);
  EXPECT_FALSE(vial.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(vial.state, game::LevelUpVialState::LiningUpStraw) << "the cork pops at once";
  EXPECT_FALSE(hero->CanDoStuff()) << "a drinking hero does nothing else";

  // kDrinkSeconds is 5 x 0.666 + 0.3 = 3.63 s. Five points at 0.2 s each and a margin of 0.2 s
  // bring the wait to 4.83 s, enough for the largest reward.
  harness().StepSeconds(kDrinkSeconds + 5 * 0.2f + 0.2f);
  const int gained = hero->maxHealth - maxHealth;
  EXPECT_GE(gained, 1);
  EXPECT_LE(gained, 5);
  EXPECT_EQ(hero->health, hero->maxHealth);
  EXPECT_TRUE(vial.hasBeenConsumed);
  EXPECT_EQ(hero->drinkingVial, nullptr);
  EXPECT_EQ(CountLines("You gained " + std::to_string(gained) + " maximum health."), 1u);
}

TEST_F(LevelUpVialTest, AGreenVialRaisesAttackPowerByOneToThree) {
  game::Hero* hero = Hero1();
  const int damage = hero->baseDamage;
  DrinkAt(VialOf(game::LevelUpVialType::AttackPower), 0.2f);
  // At most three points come here, so 0.6 s and a margin of 0.5 s are added to the drinking time.
  harness().StepSeconds(kDrinkSeconds + 3 * 0.2f + 0.5f);
  const int gained = hero->baseDamage - damage;
  EXPECT_GE(gained, 1);
  EXPECT_LE(gained, 3);
  EXPECT_EQ(hero->drinkingVial, nullptr);
  // The line must name the total and appear once, not once per point.
  EXPECT_EQ(CountLines("You gained " + std::to_string(gained) + " attack power."), 1u);
}

TEST_F(LevelUpVialTest, APurpleVialRaisesOnePassiveOneStepWhateverTheHeroCarries) {
  game::Hero* hero = Hero1();
  // Two soul groups' worth of multiplier: a statue would raise two steps, the vial one.
  hero->mysteryVialMultiplier = 2;
  game::LevelUpVial& vial = VialOf(game::LevelUpVialType::Mystery);
  DrinkAt(vial);
  harness().StepSeconds(kDrinkSeconds + 1.2f);
  // The hero's own multiplier has to survive the drink, or the groups he still carries would lose
  // their worth at the statue.
  EXPECT_EQ(hero->mysteryVialMultiplier, 2) << "restored after the drink";
  EXPECT_FALSE(vial.mysteryMessages[0].empty());
  EXPECT_EQ(CountLines(vial.mysteryMessages[1]), 1u);
  EXPECT_EQ(hero->drinkingVial, nullptr);
}

TEST_F(LevelUpVialTest, TheHeroSlidesToTheVialFromHisSideAndFacesIt) {
  game::Hero* hero = Hero1();
  game::LevelUpVial& vial = VialOf(game::LevelUpVialType::MaxHealth);
  DrinkAt(vial, 0.25f);
  // A little longer than one 0.666 s stage, so lining up is done and the hero has reached his
  // place.
  harness().StepSeconds(0.7f);
  EXPECT_NEAR(hero->transform()->position().x,
              vial.transform()->position().x + game::LevelUpVial::kDrinkingDistance, 0.01f);
  // The side he came from decides both his place and his facing: starting at +0.25 he ends at plus
  // the drinking distance, not on the far side.
  EXPECT_FALSE(hero->FacesRight()) << "right of the vial, he turns left to it";
}

TEST_F(LevelUpVialTest, AVialBarredByItsPunishmentIsRefusedAndStaysFull) {
  game::Punishments& punishments = UI()->punisher->finalPunishments;
  // Both flags are set: the general switch and the one for red.
  punishments.areEnabled = true;
  punishments.noRedLevelUpVials = true;
  game::Hero* hero = Hero1();
  const int maxHealth = hero->maxHealth;
  game::LevelUpVial& vial = VialOf(game::LevelUpVialType::MaxHealth);
  DrinkAt(vial);
  EXPECT_EQ(vial.state, game::LevelUpVialState::Idle);
  EXPECT_EQ(hero->drinkingVial, nullptr);
  // Waits longer than a whole drink takes, so that a reward arriving late would still be caught.
  harness().StepSeconds(kDrinkSeconds + 2.0f);
  EXPECT_EQ(hero->maxHealth, maxHealth);
}

TEST_F(LevelUpVialTest, AHeroWhoDiesDuringTheRewardKeepsThePointsGivenSoFar) {
  game::Hero* hero = Hero1();
  const int maxHealth = hero->maxHealth;
  game::LevelUpVial& vial = VialOf(game::LevelUpVialType::MaxHealth);
  DrinkAt(vial);
  // Stops shortly after the first point. Points are 0.2 s apart, so 0.05 s more is too early for a
  // second one.
  harness().StepSeconds(kDrinkSeconds + 0.05f);
  ASSERT_EQ(hero->maxHealth, maxHealth + 1) << "the first point";
  // Read before the death. The reward may have been a single point, in which case it was complete
  // and its log line is rightful, so the last check is skipped.
  const bool morePoints = vial.healthPointsToAdd > 0;
  Kill(hero);
  harness().StepSeconds(2.0f);
  EXPECT_EQ(hero->maxHealth, maxHealth + 1);
  EXPECT_EQ(hero->drinkingVial, nullptr);
  if (morePoints) {
    EXPECT_EQ(CountLines("You gained 1 maximum health."), 0u)
        << "an unfinished reward logs nothing";
  }
}

TEST_F(LevelUpVialTest, EnablingTheOldManRefillsHisVialsWithFreshOnes) {
  game::LevelUpVial& drunk = VialOf(game::LevelUpVialType::AttackPower);
  DrinkAt(drunk);
  harness().StepSeconds(kDrinkSeconds + 1.0f);
  ASSERT_TRUE(drunk.hasBeenConsumed);
  // Switching him off and on again replaces the vials. The reference to the drunk one is not used
  // after this; the new ones are looked up again.
  oldMan_->gameObject()->SetActive(false);
  oldMan_->gameObject()->SetActive(true);
  harness().Step(1);
  ASSERT_EQ(oldMan_->vialsSpawned.size(), 3u);
  for (const engine::Ref<game::LevelUpVial>& vial : oldMan_->vialsSpawned) {
    ASSERT_TRUE(vial);
    EXPECT_FALSE(vial->hasBeenConsumed);
    EXPECT_EQ(vial->state, game::LevelUpVialState::Idle);
    EXPECT_EQ(vial->oldMan.get(), oldMan_);
  }
  // The refilled green vial must show its own liquid, so each vial's liquid is matched to its type
  // and not just to being full.
  EXPECT_EQ(VialOf(game::LevelUpVialType::AttackPower).liquid.get(),
            VialOf(game::LevelUpVialType::AttackPower).liquidAttackPower.get());
}

// The vials stand on the old man's floor, where the heroes walk: a hero walks past them both
// ways on the floor, and a popped cork still falls to the floor.
TEST_F(LevelUpVialTest, HeroesWalkPastTheVialsAndAPoppedCorkLandsOnTheFloor) {
  // Declares its keys here, since no other test in the fixture makes the hero walk.
  constexpr int kKeyD = 100;
  game::Hero* hero = Hero1();
  auto* body = hero->GetComponent<engine::Rigidbody2D>();
  // The start values lie far outside any position, so the first vial replaces both and the loop
  // ends with the outermost vials.
  float left = 1e9f;
  float right = -1e9f;
  for (const engine::Ref<game::LevelUpVial>& vial : oldMan_->vialsSpawned) {
    left = std::min(left, vial->transform()->position().x);
    right = std::max(right, vial->transform()->position().x);
  }
  const float floorY = oldMan_->vialsSpawned.front()->transform()->position().y;
  // Clearing the velocity keeps a leftover fall or run from spoiling the walk, and waking the body
  // makes sure that a sleeping one reacts to its new place.
  const auto placeAt = [&](float x, float y) {
    hero->transform()->SetPosition({x, y, 0.0f});
    body->SetPosition({x, y});
    body->SetVelocity({0.0f, 0.0f});
    body->WakeUp();
  };
  placeAt(left - 1.0f, floorY + 0.9f);
  harness().StepSeconds(0.5f);
  // The height is measured after he has settled instead of being computed. Walking must keep it
  // within 0.05, which would fail if he climbed over a vial or its cork.
  const float standingY = hero->transform()->position().y;
  body->WakeUp();
  harness().KeyDown(kKeyD);
  harness().StepSeconds(0.6f);
  harness().KeyUp(kKeyD);
  // The 0.3 beyond the last vial shows that he got past it and was not merely stopped against it.
  EXPECT_GT(hero->transform()->position().x, right + 0.3f) << "walked past every vial";
  EXPECT_NEAR(hero->transform()->position().y, standingY, 0.05f);

  constexpr int kKeyA = 97;
  harness().KeyDown(kKeyA);
  harness().StepSeconds(0.6f);
  harness().KeyUp(kKeyA);
  EXPECT_LT(hero->transform()->position().x, left - 0.3f) << "and back past them";
  EXPECT_NEAR(hero->transform()->position().y, standingY, 0.05f);

  // Nor does a hero coming down on a vial stand on its cork.
  for (const engine::Ref<game::LevelUpVial>& vial : oldMan_->vialsSpawned) {
    for (const engine::Collider2D* cork : vial->cork->GetComponents<engine::Collider2D>()) {
      // Checked by layer pair, which covers every hero position without dropping him on each cork.
      EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(hero->gameObject()->layer(),
                                                             cork->gameObject()->layer()));
    }
  }

  game::LevelUpVial& drunk = VialOf(game::LevelUpVialType::MaxHealth);
  DrinkAt(drunk);
  // Gives the popped cork time to fall. The tolerance of 0.2 allows for its own size and the way
  // it comes to rest.
  harness().StepSeconds(2.0f);
  ASSERT_TRUE(drunk.cork);
  EXPECT_NEAR(drunk.cork->transform()->position().y, floorY, 0.2f) << "the cork lies on the floor";
}

}  // namespace
