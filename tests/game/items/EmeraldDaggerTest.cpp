/*
 * Covers the dagger's stab and the stealth that goes with it. Damage rules are checked on
 * StabDamage alone with a table, while the other tests press the key and read health, log lines
 * and the hero's position. Stealth comes from holding still for the wait plus the fade, and a stab
 * ends it whether or not it hits. The lunge separates the two states: a visible hero moves forward
 * when he stabs, a stealthed one stays put.
 */
#include "game/items/EmeraldDagger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TemplatePaths.h"
#include "game/items/HeroIsStealthed.h"
#include "game/items/StealthKillZoom.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

class EmeraldDaggerTest : public gametest::GivenWeaponTest<game::EmeraldDagger> {
 protected:
  static constexpr int kDaggerDamage = 4;
  // Distance ahead of the hero at which a stab connects. Tests put the monster back here between
  // stabs, because the lunge changes the gap.
  static constexpr float kInStabReach = 0.9f;

  void SetUp() override {
    AxeTest::SetUp();
    if (HasFatalFailure()) return;
    Give(game::templates::kEmeraldDagger);
    // Give can fail with a fatal assertion too, so it gets its own check before the hero's state
    // is read.
    if (HasFatalFailure()) return;
    ASSERT_FALSE(hero().isStealthed);
  }

  game::EmeraldDagger& dagger() { return weapon(); }
  game::Passives& p() { return passives(); }
  game::HeroIsStealthed& stealth() { return *hero().stealthComponent; }

  // A monster in front of the hero that faces the same way (its back to him) or towards him.
  game::Monster* MonsterInFront(bool showsItsBack, int health) {
    game::Monster* monster = PlaceMonster(kInStabReach, health);
    if (!showsItsBack) {
      engine::Vector3 scale = monster->transform()->localScale();
      // The sign of the x scale sets the facing. Taking the absolute value first makes the result
      // negative whatever the sign was, where a plain negation could turn the monster the wrong
      // way.
      scale.x = -std::abs(scale.x);
      monster->transform()->SetLocalScale(scale);
    }
    return monster;
  }

  // Holds still with the dagger until the fade into stealth has run.
  void WaitForStealth() {
    // The wait and the fade run one after the other, so both are added up, with a little more so
    // that the last frame is surely past the end.
    harness().StepSeconds(game::HeroIsStealthed::kWaitBeforeStealth +
                          game::HeroIsStealthed::kFadeDuration + 0.2f);
  }

  void Stab() { PressOnce(); }
};

TEST_F(EmeraldDaggerTest, TheDaggerIsInHandInItsIdlePose) {
  EXPECT_EQ(hero().inventory->equippedItem.get(), &dagger());
  EXPECT_FALSE(axe().gameObject()->activeSelf());
  EXPECT_EQ(dagger().gameObject()->name(), "Emerald Dagger");
  EXPECT_EQ(dagger().daggerString, "<color=#97d586>Emerald Dagger</color>");
  EXPECT_EQ(dagger().transform()->parent(), hero().rightArm->transform());
  EXPECT_NEAR(dagger().transform()->localEulerAngles().z, game::EmeraldDagger::kDaggerIdleAngle,
              1e-3f);
  EXPECT_FLOAT_EQ(dagger().transform()->localScale().x, game::EmeraldDagger::kDaggerScale);
}

// StabDamage takes the side as an argument, so positions do not matter here. Being stealthed and
// behind deals the monster's whole health, and half of it rounded up against an elite: 73 gives
// 37. From the front a critical roll doubles 4 to 8 but is still not flagged as critical.
TEST_F(EmeraldDaggerTest, DamageDependsOnWhereTheStabLandsAndOnStealth) {
  struct Case {
    const char* name;
    bool stealthed;
    bool behind;
    bool elite;
    int maxHealth;
    int critChance;
    int expected;
    bool isCrit;
  };
  // The hero rolls a critical hit when a roll of 1 to 100 is at most his chance.
  const Case cases[] = {
      {"front, visible", false, false, false, 100, 0, kDaggerDamage, false},
      {"front, a critical roll is never shown as one", false, false, false, 100, 100,
       2 * kDaggerDamage, false},
      {"behind, visible: double, no roll", false, true, false, 100, 100, 2 * kDaggerDamage, true},
      {"behind, stealthed: the whole health", true, true, false, 73, 0, 73, true},
      {"behind, stealthed, elite: half rounded up", true, true, true, 73, 0, 37, true},
      {"front, stealthed: a plain stab", true, false, false, 73, 0, kDaggerDamage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seeded anew for each case, so that a case's roll does not depend on the ones before it.
    engine::Random::InitState(23);
    hero().isStealthed = c.stealthed;
    p().critChance = c.critChance;
    game::Monster* monster = PlaceMonster(kInStabReach, c.maxHealth);
    monster->isElite = c.elite;
    const game::Weapon2::MeleeDamage damage =
        game::EmeraldDagger::StabDamage(hero(), *monster, kDaggerDamage, c.behind);
    EXPECT_EQ(damage.final, c.expected);
    EXPECT_EQ(damage.isCrit, c.isCrit);
    engine::Object::Destroy(monster->gameObject());
  }
  hero().isStealthed = false;
}

TEST_F(EmeraldDaggerTest, AVisibleStabInTheFaceHurtsAndLogsTheShank) {
  game::Monster* monster = MonsterInFront(false, 100);
  harness().Step();
  const float xBefore = HeroAt().x;
  Stab();
  EXPECT_EQ(monster->health, 100 - kDaggerDamage);
  // The hero must have moved by at least one lunge step; the 0.02 allows for small physics
  // corrections.
  EXPECT_GE(HeroAt().x - xBefore, game::EmeraldDagger::kLungeStep - 0.02f) << "the lunge";
  ASSERT_FALSE(LinesWith("shanked").empty());
  EXPECT_NE(LinesWith("shanked").back().find("for 4 damage"), std::string::npos);
  EXPECT_EQ(AttacksPerformed(), 1);

  // Held down, the dagger stays out and strikes once.
  harness().StepSeconds(kBetweenPresses);
  // The first stab moved the hero forward, so the monster is set at stab distance again before the
  // second.
  BackInReach(monster, kInStabReach);
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_TRUE(dagger().daggerIsExtended);
  BackInReach(monster, kInStabReach);
  // Ten more frames with the key held and the monster in reach must add no damage: two presses so
  // far make 100 - 2 * 4 = 92.
  harness().Step(10);
  EXPECT_EQ(monster->health, 100 - 2 * kDaggerDamage);
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_FALSE(dagger().daggerIsExtended);
  harness().StepSeconds(kBetweenPresses);
  BackInReach(monster, kInStabReach);
  Stab();
  EXPECT_EQ(monster->health, 100 - 3 * kDaggerDamage);
  // The log adds up the damage dealt to this monster, so the third stab reports 3 * 4 = 12.
  EXPECT_NE(LinesWith("shanked").back().find("for 12 damage"), std::string::npos)
      << "a running total: " << LinesWith("shanked").back();
}

TEST_F(EmeraldDaggerTest, TheDoubleDamageShrineDoesNothingForTheDagger) {
  Shrines().doubleDamageEffectIsActive = true;
  game::Monster* monster = MonsterInFront(false, 100);
  harness().Step();
  Stab();
  EXPECT_EQ(monster->health, 100 - kDaggerDamage);
  // Switched off again so that the effect does not stay on after this test.
  Shrines().doubleDamageEffectIsActive = false;
}

TEST_F(EmeraldDaggerTest, HoldingStillFadesIntoStealthAndABackstabSlays) {
  WaitForStealth();
  ASSERT_TRUE(hero().isStealthed);
  EXPECT_FALSE(stealth().IsFading());
  EXPECT_FALSE(LinesWith("cloaked you with stealth").empty());
  EXPECT_TRUE(hero().eyesWhite->gameObject()->activeSelf());

  game::Monster* monster = MonsterInFront(true, 500);
  // The kill may remove the monster from the scene, so it is watched through a Ref and the check
  // below accepts it either gone or slain.
  const engine::Ref<game::Monster> watched = monster;
  harness().Step();
  const float xBefore = HeroAt().x;
  harness().KeyDown(kAttackKey);
  harness().Step();
  // Read while the key is still down, on the frame of the stab itself.
  EXPECT_TRUE(dagger().justBackstabbed);
  EXPECT_NEAR(HeroAt().x, xBefore, 0.05f) << "a stealthed hero does not lunge";
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_TRUE(!watched || watched->isSlain());
  EXPECT_FALSE(hero().isStealthed) << "every stab ends stealth";
  EXPECT_FALSE(LinesWith("wore off").empty());
  EXPECT_FALSE(hero().eyesWhite->gameObject()->activeSelf());
  // A backstab from stealth deals the monster's full 500 health, far beyond the dagger's own 4.
  EXPECT_FALSE(LinesWith("for 500 damage").empty());
}

TEST_F(EmeraldDaggerTest, ALoneStalkerNearAMonsterZoomsInAndOutAgainWhenItIsGone) {
  WaitForStealth();
  ASSERT_TRUE(hero().isStealthed);
  game::StealthKillZoom* zoom = game::StealthKillZoom::Of(hero());
  ASSERT_NE(zoom, nullptr);
  EXPECT_FALSE(zoom->zoomingIn);
  // Four units away is near enough for the zoom but well outside the stab distance of 0.9.
  game::Monster* monster = PlaceMonster(4.0f, 100);
  harness().Step(2);
  EXPECT_TRUE(zoom->zoomingIn);
  engine::Object::Destroy(monster->gameObject());
  harness().Step(2);
  EXPECT_FALSE(zoom->zoomingIn);
  // The zoom ends because the monster is gone, not because stealth was lost.
  EXPECT_TRUE(hero().isStealthed);
}

TEST_F(EmeraldDaggerTest, AStabIntoThinAirEndsStealthAndRestartsTheWait) {
  WaitForStealth();
  ASSERT_TRUE(hero().isStealthed);
  const float xBefore = HeroAt().x;
  Stab();
  EXPECT_FALSE(hero().isStealthed);
  // What counts for the lunge is the state when the stab began: it ended stealth, yet the hero did
  // not move.
  EXPECT_NEAR(HeroAt().x, xBefore, 0.05f) << "stealthed when it struck: no lunge";
  // One second is shorter than the wait, so stealth could be back by now only if the old wait had
  // not been reset.
  harness().StepSeconds(1.0f);
  EXPECT_FALSE(hero().isStealthed) << "the two seconds start again";
  const float xVisible = HeroAt().x;
  Stab();
  EXPECT_GE(HeroAt().x - xVisible, game::EmeraldDagger::kLungeStep - 0.02f)
      << "a visible hero lunges into thin air too";
  EXPECT_FALSE(dagger().hasHitSomethingSolid);
  WaitForStealth();
  EXPECT_TRUE(hero().isStealthed);
}

}  // namespace
