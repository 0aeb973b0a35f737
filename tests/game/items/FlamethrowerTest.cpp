/*
 * Follows the flamethrower from the key to the damage: holding Attack lights the flame, the
 * flame's zone grows, and what the zone touches is hurt at once and then keeps burning. Hold and
 * Let drive the weapon, and the tests read the zone's scale, the attack count and the victims'
 * health. Bonuses from gear are zeroed in SetUp, after the weapon is in hand, so health can be
 * checked to the exact point.
 */
#include "game/items/Flamethrower.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/HeroStats.h"
#include "game/items/Shield.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "game/story/BossBodyOnFire.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

// A boss that only keeps its health: its parts take the flame.
class TargetBoss : public game::Boss {
  ENGINE_COMPONENT(TargetBoss)
};

class FlamethrowerTest : public gametest::GivenWeaponTest<game::Flamethrower> {
 protected:
  static constexpr int kFlameDamage = 3;

  void SetUp() override {
    AxeTest::SetUp();
    if (HasFatalFailure()) return;
    Give(game::templates::kFlamethrower);
    // Give clears the general gear bonuses but not this one. It comes after Give, because
    // equipping could bring the weapon's rolled bonus back.
    passives().gear_flamethrowerDamage = 0;
    harness().StepSeconds(0.5f);
  }

  game::Flamethrower& thrower() { return weapon(); }
  // Runs from 0, closed, to 1, fully grown.
  float Zone() { return thrower().trigger->ZoneScale(); }

  // Leaves the key down, so the flame burns on through later steps until Let is called.
  void Hold() {
    harness().KeyDown(kAttackKey);
    harness().Step();
  }
  void Let() {
    harness().KeyUp(kAttackKey);
    harness().Step();
  }

  // A boss part that can burn, `dx` ahead of the hero at his height.
  game::BossBody* BossPart(float dx, int health) {
    // The part has no health of its own in these tests: damage to it is read from boss_, which is
    // why the boss is kept in a field. The boss is given its health and marked alive before the
    // part is built on it.
    engine::GameObject* root = engine::GameObject::Create("Boss");
    root->SetTag(game::tags::kBoss);
    root->transform()->SetPosition({HeroAt().x + dx, HeroAt().y + 0.2f, 0.0f});
    boss_ = root->AddComponent<TargetBoss>();
    boss_->hero = &hero();
    boss_->maxHealth = health;
    boss_->health = health;
    boss_->isAlive = true;
    game::BossBody* body = BurnableBossPart(*boss_, "Body", engine::Vector2::zero(), {1.0f, 1.0f});
    return body;
  }

  game::Boss* boss_ = nullptr;
};

TEST_F(FlamethrowerTest, HoldingAttackLightsTheFlameAndGrowsTheZoneOverAHalfSecond) {
  EXPECT_FALSE(thrower().FlameIsOn());
  EXPECT_EQ(Zone(), 0.0f);
  Hold();
  EXPECT_TRUE(thrower().FlameIsOn());
  EXPECT_EQ(AttacksPerformed(), 1);
  harness().StepSeconds(game::FlamethrowerTrigger::kGrowSeconds * 0.5f);
  EXPECT_NEAR(Zone(), 0.5f, 0.08f) << "smoothly, halfway at half time";
  // The extra 0.05 s carries the zone past the end of its growth even if the steps fall slightly
  // short of the exact time.
  harness().StepSeconds(game::FlamethrowerTrigger::kGrowSeconds * 0.5f + 0.05f);
  EXPECT_FLOAT_EQ(Zone(), 1.0f);
  EXPECT_TRUE(thrower().trigger->triggerCollider->enabled());
  EXPECT_EQ(AttacksPerformed(), 1) << "one attack for as long as the flame burns";
}

TEST_F(FlamethrowerTest, LettingGoHalfwayShrinksTheZoneFromWhereItGotTo) {
  Hold();
  harness().StepSeconds(game::FlamethrowerTrigger::kGrowSeconds * 0.5f);
  const float reached = Zone();
  // The zone must be clearly between closed and full, or the test could not tell shrinking from
  // the reached scale from shrinking from 1.
  ASSERT_GT(reached, 0.2f);
  ASSERT_LT(reached, 0.8f);
  Let();
  EXPECT_FALSE(thrower().FlameIsOn());
  // The release is seen after the frame's physics steps, which grew the zone a little more.
  const float from = thrower().trigger->scaleStart;
  EXPECT_NEAR(from, reached, 0.1f);
  // Six frames are only part of the way, so the scale must lie strictly between its starting point
  // and 0.
  harness().Step(6);
  EXPECT_LT(Zone(), from);
  EXPECT_GT(Zone(), 0.0f);
  harness().StepSeconds(game::FlamethrowerTrigger::kGrowSeconds + 0.05f);
  EXPECT_EQ(Zone(), 0.0f);
  EXPECT_FALSE(thrower().trigger->triggerCollider->enabled());
  EXPECT_FALSE(thrower().trigger->enabled()) << "and the zone stops its steps";
}

TEST_F(FlamethrowerTest, RaisingTheShieldOrTurningRoundPutsTheFlameOut) {
  Hold();
  ASSERT_TRUE(thrower().FlameIsOn());
  // Attack stays down through all of this, so the flame comes back by itself once the shield is
  // lowered.
  harness().KeyDown(kShieldBlockKey);
  harness().StepSeconds(0.2f);
  EXPECT_FALSE(thrower().FlameIsOn());
  harness().KeyUp(kShieldBlockKey);
  harness().StepSeconds(0.3f);
  ASSERT_TRUE(thrower().FlameIsOn()) << "alight again once the shield is down";
  const int attacks = AttacksPerformed();
  // Halfway through a turn the hero is narrow.
  hero().transform()->SetLocalScale({0.5f, 1.0f, 1.0f});
  // Update is called by hand so that the weapon sees the half width at once, before a whole frame
  // can change the hero's scale.
  thrower().Update();
  EXPECT_FALSE(thrower().FlameIsOn());
  hero().transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  harness().Step();
  EXPECT_TRUE(thrower().FlameIsOn());
  EXPECT_EQ(AttacksPerformed(), attacks + 1) << "a restarted flame is a new attack";
  Let();
}

TEST_F(FlamethrowerTest, AMonsterInTheFlameIsHitOnceAndKeepsBurning) {
  game::Monster* ogre = PlaceMonster(3.0f, 100);
  harness().Step();
  Hold();
  // Short enough for the touch alone: 100 - 3 = 97. The burning shows only in the longer wait that
  // follows.
  harness().StepSeconds(0.3f);
  EXPECT_EQ(ogre->health, 100 - kFlameDamage) << "the zone's touch";
  harness().StepSeconds(2.0f);
  EXPECT_LT(ogre->health, 100 - kFlameDamage) << "and the burning after it";
  // The first letter is left out so that the line matches with a capital or a small b.
  EXPECT_FALSE(LinesWith("urn").empty());
  Let();
}

TEST_F(FlamethrowerTest, TheFlameRollsForCriticalHits) {
  // A fixed seed keeps the rolls the same on each run. At a chance of 100 the touch is doubled:
  // 100 - 2 * 3 = 94.
  engine::Random::InitState(23);
  passives().critChance = 100;
  game::Monster* ogre = PlaceMonster(3.0f, 100);
  harness().Step();
  Hold();
  harness().StepSeconds(0.3f);
  EXPECT_EQ(ogre->health, 100 - 2 * kFlameDamage);
  Let();
}

TEST_F(FlamethrowerTest, ABossPartInTheFlameBurnsAndTakesItsTicks) {
  game::BossBody* part = BossPart(3.0f, 1000);
  harness().Step();
  Hold();
  harness().StepSeconds(0.3f);
  EXPECT_EQ(boss_->health, 1000 - kFlameDamage) << "the touch";
  EXPECT_EQ(part->onFire->damage, kFlameDamage);
  EXPECT_TRUE(part->onFire->flamesOn);
  const int afterTouch = boss_->health;
  harness().StepSeconds(2.0f);
  // Burning ticks are at least 0.6 s apart: at most four in two seconds, and some.
  const int ticks = (afterTouch - boss_->health) / kFlameDamage;
  EXPECT_GE(ticks, 2);
  EXPECT_LE(ticks, 4);
  // The division above drops any remainder, so this check is what proves that the loss is made of
  // whole ticks of 3, such as 9 points for three ticks.
  EXPECT_EQ((afterTouch - boss_->health) % kFlameDamage, 0);
  Let();
}

TEST_F(FlamethrowerTest, ABossJustBurnedTakesNoTouchButItsFireIsRenewed) {
  game::BossBody* part = BossPart(3.0f, 1000);
  harness().Step();
  // Marks the boss as burned at this very moment, so the touch that follows must cost no health.
  // The fire's damage is set to 1 first, so that its return to 3 shows the renewal.
  boss_->timeLastHitByFire = engine::Time::time();
  part->onFire->damage = 1;
  // Fire is applied to the part's collider directly, with the flame unlit, so no touch from the
  // zone mixes in.
  thrower().triggerCollider->ApplyFire(*part->GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(boss_->health, 1000);
  EXPECT_EQ(part->onFire->damage, kFlameDamage);
  EXPECT_TRUE(part->onFire->enabled());
}

}  // namespace
