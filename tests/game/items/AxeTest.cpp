/*
 * Checks the axe's swing in a running scene: arm poses, what it hits, knock-back, kills, sound and
 * the attack count. The fixture supplies a hero on a floor of its own and an axe that deals a
 * fixed 5 damage. Each test places what it needs, attacks through key events, steps frames and
 * then reads health, angles or velocity. Presses must be spaced beyond the attack rate limit, and
 * a struck monster has to be put back before it can be hit again.
 */
#include "game/items/Axe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/items/AxeFixture.h"

namespace {

using gametest::AxeTest;

TEST_F(AxeTest, TheHeroStartsWithTheAxeInItsRightHandInTheIdlePose) {
  EXPECT_EQ(axe().gameObject()->name(), "Axe");
  EXPECT_EQ(axe().transform()->parent(), hero().rightArm->transform());
  EXPECT_TRUE(axe().gameObject()->activeInHierarchy());
  EXPECT_EQ(axe().weaponType, game::WeaponType::Axe);
  EXPECT_NEAR(RightArmAngle(), game::Axe::kRightArmIdleAngle, 1e-3f);
  EXPECT_NEAR(hero().leftArm->transform()->localEulerAngles().z, game::Axe::kLeftArmIdleAngle,
              1e-3f);
  // Angles are read back in the range 0 to 360, so a turn of -90 degrees shows as 270.
  EXPECT_NEAR(axe().transform()->localEulerAngles().z, 270.0f, 1e-3f);
  EXPECT_FLOAT_EQ(axe().transform()->localScale().x, game::Axe::kAxeScale);
  EXPECT_EQ(axe().axeString, "<color=#d5bdaf>Axe</color>");
}

TEST_F(AxeTest, TheArmStaysDownWhileAttackIsHeldAndTheReleaseReArmsTheSwing) {
  game::Monster* monster = PlaceMonster(kInReach, 100);
  harness().KeyDown(kAttackKey);
  harness().Step(10);
  EXPECT_NEAR(RightArmAngle(), game::Axe::kRightArmSwingAngle, 1e-3f);
  EXPECT_TRUE(axe().axeIsDown);
  EXPECT_EQ(monster->health, 100 - kAxeDamage) << "one hit per press, however long it is held";

  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_NEAR(RightArmAngle(), game::Axe::kRightArmIdleAngle, 1e-3f);
  EXPECT_FALSE(axe().axeIsDown);
  // The release empties the list, and the press below shows that the same monster can then be hit
  // again.
  EXPECT_TRUE(axe().creaturesAttacked.empty());

  harness().StepSeconds(kBetweenPresses);
  BackInReach(monster);
  PressAttack();
  EXPECT_EQ(monster->health, 100 - 2 * kAxeDamage);
}

TEST_F(AxeTest, TheSwingHitsWhatIsInFrontOfTheHeroAndNothingBehind) {
  struct Case {
    const char* name;
    bool facesLeft;
    float dx;
    bool hit;
  };
  const Case cases[] = {
      {"facing right, monster in front", false, kInReach, true},
      {"facing right, monster behind", false, -kInReach, false},
      {"facing left, monster in front", true, -kInReach, true},
      {"facing left, monster behind", true, kInReach, false},
      {"out of reach", false, 3.0f, false},
  };
  // The cases share one scene, so each removes its monster and turns the hero right again. A
  // leftover from the second case, at -1.2, would stand in front of the hero in the third.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.facesLeft) FaceLeft();
    game::Monster* monster = PlaceMonster(c.dx, 100);
    harness().Step();
    PressAttack();
    // Several hit circles overlap a monster close in front; it still takes one hit.
    EXPECT_EQ(monster->health, c.hit ? 100 - kAxeDamage : 100);
    engine::Object::Destroy(monster->gameObject());
    engine::Vector3 scale = hero().transform()->localScale();
    scale.x = std::abs(scale.x);
    hero().transform()->SetLocalScale(scale);
    harness().Step();
  }
}

TEST_F(AxeTest, AStruckMonsterIsKnockedAwayFromTheHero) {
  // Facing right comes first because FaceLeft is not undone inside the loop.
  for (bool facesLeft : {false, true}) {
    SCOPED_TRACE(facesLeft ? "facing left" : "facing right");
    if (facesLeft) FaceLeft();
    game::Monster* monster = PlaceMonster(facesLeft ? -kInReach : kInReach, 100);
    auto* body = monster->GetComponent<engine::Rigidbody2D>();
    harness().Step();
    harness().KeyDown(kAttackKey);
    // The swing, then long enough for a physics step to apply the push.
    harness().Step(3);
    harness().KeyUp(kAttackKey);
    ASSERT_EQ(monster->health, 100 - kAxeDamage);
    const engine::Vector2 v = body->velocity();
    // The sign is flipped for a hero facing left, so a velocity of -3 away from it passes the same
    // check as 3 does on the right.
    EXPECT_GT(facesLeft ? -v.x : v.x, 1.0f);
    EXPECT_GT(v.y, 1.0f);
    engine::Object::Destroy(monster->gameObject());
    harness().StepSeconds(kBetweenPresses);
  }
}

TEST_F(AxeTest, PressingAttackNextToAMonsterSlaysIt) {
  game::Monster* monster = PlaceMonster(kInReach, 3 * kAxeDamage);
  // The monster may be destroyed once slain. The Ref then reads as null, which ends the loop and
  // counts as a kill below.
  const engine::Ref<game::Monster> watched = monster;
  for (int press = 0; press < 3; ++press) {
    BackInReach(watched.get());
    PressAttack();
    if (!watched) break;
  }
  EXPECT_TRUE(!watched || watched->isSlain());
  const std::vector<std::string> lines = LinesWith("assaulted");
  ASSERT_FALSE(lines.empty());
  // Three hits of 5 use up the 15 health, and the line holds their running total, not the last hit
  // alone.
  EXPECT_NE(lines.back().find("for 15 damage"), std::string::npos) << lines.back();
}

TEST_F(AxeTest, ASwingAtNothingDoesNotBounceOffTheFloorUnderTheHero) {
  PressAttack();
  EXPECT_EQ(AttacksPerformed(), 1);
  // This second press is held through the checks, so they see the axe in mid-swing and not after a
  // release.
  harness().KeyDown(kAttackKey);
  harness().StepSeconds(kBetweenPresses);
  EXPECT_FALSE(axe().hasHitSomethingSolid);
  EXPECT_NEAR(hero().thisRigidbody2D->velocity().x, 0.0f, 1e-3f);
}

TEST_F(AxeTest, ASwingWithNoHitCirclesStillSoundsAndCounts) {
  // With no circles the swing has nothing to find targets with, so the monster keeps its 100
  // health although it stands in reach.
  axe().circles.clear();
  game::Monster* monster = PlaceMonster(kInReach, 100);
  harness().KeyDown(kAttackKey);
  harness().Step();
  const auto* swoosh = axe().GetComponent<engine::AudioSource>();
  ASSERT_NE(swoosh, nullptr);
  EXPECT_TRUE(swoosh->isPlaying());
  EXPECT_EQ(AttacksPerformed(), 1);
  EXPECT_EQ(monster->health, 100);
}

}  // namespace
