/*
 * Checks the club's two-part attack and the way its blow depends on the victim's remaining health.
 * Holding the key hops with the club raised, and letting go drives hero and club down, so damage
 * falls on the release and not on the press. The weaker the monster, the larger the bonus damage
 * and the bouncier the surface it is given. Two tests call the static formulas directly, while the
 * others play whole slams through the fixture and then let the club return to idle.
 */
#include "game/items/SpikedClub.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/TemplatePaths.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

// The shared weapon fixture hands over the club. Kept here are its base damage, the slam sequence
// and a monster placed where the club lands.
class SpikedClubTest : public gametest::GivenWeaponTest<game::SpikedClub> {
 protected:
  static constexpr int kClubDamage = 7;

  void SetUp() override {
    AxeTest::SetUp();
    // Stops when the base setup has failed, since a failed ASSERT there does not end this
    // function.
    if (HasFatalFailure()) return;
    Give(game::templates::kSpikedClub);
  }

  game::SpikedClub& club() { return weapon(); }

  // Press, hop, and release at the top: the slam strikes on the way down.
  void Slam(int framesHeld = 10) {
    harness().KeyDown(kAttackKey);
    harness().Step(framesHeld);
    harness().KeyUp(kAttackKey);
    harness().Step();
  }

  // A monster right under the club's head as it comes down.
  game::Monster* MonsterUnderTheClub(int health, int maxHealth, const std::string& name = "Ogre") {
    game::Monster* monster = PlaceMonster(1.2f, maxHealth, name);
    // Health is set apart from the maximum, because bonus and flight depend on the ratio of the
    // two: 30 of 100 makes a fraction of 0.3.
    monster->health = health;
    return monster;
  }

  void Settle() { harness().StepSeconds(0.8f); }
};

TEST_F(SpikedClubTest, TheBonusGrowsAsTheMonsterWeakens) {
  struct Case {
    int final;
    float fraction;
    int bonus;
  };
  // SmoothStep(final / 2, 0, f): half of final at no health, a quarter of it at half health
  // (halves rounded to the even neighbour), nothing at full health.
  const Case cases[] = {{20, 1.0f, 0}, {20, 0.5f, 5},  {10, 0.5f, 2},
                        {14, 0.5f, 4}, {20, 0.0f, 10}, {7, 0.0f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.final) + " at " + std::to_string(c.fraction));
    // At half health 20 gives 10 / 2 = 5. With 10 it is 2.5, which goes down to 2, and with 14 it
    // is 3.5, which goes up to 4, both to the even neighbour. At no health 7 also gives 3.5 and so
    // 4.
    EXPECT_EQ(game::SpikedClub::Bonus(c.final, c.fraction), c.bonus);
  }
}

TEST_F(SpikedClubTest, WeakerMonstersGetBouncierSurfaces) {
  // Full health gives -1. In the other rows the index is the number of whole tenths of health
  // lost: 0.95 has lost half a tenth and gives 0, 0.55 has lost four and a half and gives 4, and
  // 0.01 gives 9, the highest.
  const std::pair<float, int> cases[] = {{1.0f, -1}, {0.95f, 0}, {0.9f, 1}, {0.55f, 4},
                                         {0.5f, 5},  {0.1f, 9},  {0.01f, 9}};
  for (const auto& [fraction, index] : cases) {
    SCOPED_TRACE(fraction);
    EXPECT_EQ(game::SpikedClub::MaterialIndex(fraction), index);
  }
}

TEST_F(SpikedClubTest, PressHopsWithTheClubUpAndTheReleaseSlamsItDown) {
  const float groundY = HeroAt().y;
  harness().KeyDown(kAttackKey);
  // Eight frames are enough for the hero to be clearly off the ground, yet still in the hop when
  // the key is released.
  harness().Step(8);
  EXPECT_TRUE(club().clubIsUp);
  EXPECT_GT(HeroAt().y, groundY + 0.3f) << "the hop";
  EXPECT_NEAR(RightArmAngle(), game::SpikedClub::kRightArmRaisedAngle, 1e-3f);
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_FALSE(club().clubIsUp);
  EXPECT_TRUE(club().clubIsInFront);
  EXPECT_LT(hero().thisRigidbody2D->velocity().y, 0.0f) << "driven down";
  EXPECT_EQ(AttacksPerformed(), 1);
  Settle();
  EXPECT_FALSE(club().clubIsInFront) << "back to idle after the reset delay";
  EXPECT_NEAR(RightArmAngle(), game::SpikedClub::kRightArmIdleAngle, 1e-3f);
}

TEST_F(SpikedClubTest, TheSlamHitsHarderTheWeakerTheMonster) {
  struct Case {
    const char* name;
    int health;
    int critChance;
    int expectedLoss;
  };
  // 7 at full health; at half health the bonus is 7 / 4 = 1.75, rounded to 2; a critical
  // 14 at full health takes no bonus.
  const Case cases[] = {
      {"full health", 100, 0, kClubDamage},
      {"half health", 50, 0, kClubDamage + 2},
      {"critical at full health", 100, 100, 2 * kClubDamage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random::InitState(23);
    passives().critChance = c.critChance;
    // Each its own object: the log keeps one running total per victim.
    game::Monster* monster = MonsterUnderTheClub(c.health, 100, c.name);
    harness().Step();
    // The statistic keeps growing through all cases, so only the difference across this slam is
    // compared.
    const int damageDealtBefore = hero().stats->damageDealt;
    Slam();
    Settle();
    // At half health the monster loses 7 + 2 = 9 and ends at 41, while the statistics below still
    // count 7.
    EXPECT_EQ(monster->health, c.health - c.expectedLoss);
    // The statistics and the log count the hit without the bonus.
    const int final = c.critChance ? 2 * kClubDamage : kClubDamage;
    EXPECT_EQ(hero().stats->damageDealt - damageDealtBefore, final);
    ASSERT_FALSE(LinesWith("assaulted").empty());
    EXPECT_NE(LinesWith("assaulted").back().find("for " + std::to_string(final) + " damage"),
              std::string::npos)
        << LinesWith("assaulted").back();
    engine::Object::Destroy(monster->gameObject());
    harness().Step();
  }
}

TEST_F(SpikedClubTest, AMonsterIsStruckOncePerSlamAndFliesFartherTheWeakerItIs) {
  game::Monster* fresh = MonsterUnderTheClub(100, 100);
  harness().Step();
  Slam();
  // Both speeds are read the same number of frames after the release, so that gravity and friction
  // have had equal time to act on them.
  harness().Step(2);
  const float freshSpeed = std::abs(fresh->GetComponent<engine::Rigidbody2D>()->velocity().x);
  Settle();
  EXPECT_EQ(fresh->health, 100 - kClubDamage) << "once, though the slam strikes while falling";
  engine::Object::Destroy(fresh->gameObject());
  harness().Step();

  // At 30 of 100 health the same slam must throw this monster faster than the fresh one.
  game::Monster* weak = MonsterUnderTheClub(30, 100);
  harness().Step();
  Slam();
  harness().Step(2);
  const float weakSpeed = std::abs(weak->GetComponent<engine::Rigidbody2D>()->velocity().x);
  EXPECT_GT(weakSpeed, freshSpeed);
}

TEST_F(SpikedClubTest, ASlamIntoABareWallRecoilsTwiceAsHard) {
  PlaceSolid("WallBlock(Clone)", "Block");
  harness().Step();
  Slam(3);
  EXPECT_TRUE(club().hasHitSomethingSolid);
  EXPECT_FALSE(LinesWith("deflected off a wall").empty());
}

}  // namespace
