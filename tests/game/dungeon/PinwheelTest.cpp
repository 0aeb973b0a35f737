/*
 * Places a pinwheel trap in the trap scene and checks how it travels, whom it hurts and how much,
 * and when it does no harm. Only the travel test gives the line two different ends; the others
 * pass one point twice, so the blade stays put while the target is held against it. Outcomes are
 * read from health, the rocket's and collider's state, and exact combat log lines, so a change to
 * the wording or colours of those lines fails tests here too.
 */
#include "game/dungeon/Pinwheel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/MyUI.h"
#include "game/items/RocketLauncher.h"
#include "game/items/RocketLauncherRocket.h"
#include "game/items/Shield.h"
#include "game/monsters/Monster.h"
#include "tests/game/dungeon/TrapSceneFixture.h"

namespace {

constexpr int kDamage = 4;

class PinwheelTest : public gametest::TrapSceneTest {
 protected:
  // A pinwheel whose line runs from a to b, set up for the hero.
  game::Pinwheel* PlacePinwheel(engine::Vector3 a, engine::Vector3 b) {
    // Placed at B, which is why the first leg heads for A.
    engine::GameObject* go = Place(game::templates::kPinwheel, b);
    auto* pinwheel = go->GetComponent<game::Pinwheel>();
    pinwheel->positionA = a;
    pinwheel->positionB = b;
    pinwheel->damage = kDamage;
    pinwheel->Init(hero_);
    return pinwheel;
  }

  // The number is the damage dealt after any reduction, not the pinwheel's own setting.
  static std::string HeroLine(int dealt) {
    return "The <color=#bd9574>Pinwheel</color> struck you for " + std::to_string(dealt) +
           " damage.";
  }
};

TEST_F(PinwheelTest, RollsToOneEndOfItsLineAndBack) {
  game::Pinwheel* pinwheel = PlacePinwheel(Beside(6.0f, 2.0f), Beside(-6.0f, 2.0f));
  const float leg = pinwheel->timeBetweenPositions;
  ASSERT_GE(leg, 2.0f);
  ASSERT_LE(leg, 4.0f);
  const engine::Vector3 a = pinwheel->positionA;
  const engine::Vector3 b = pinwheel->positionB;
  // The first leg heads for A, smoothly: halfway in time is halfway along.
  const float firstLeg = pinwheel->sshPosition.duration;
  // Counts back from the leg's end, so time already spent on the leg doesn't matter: with 3 s left
  // of a 3 s leg this steps 1.5 s.
  harness().StepSeconds(pinwheel->sshPosition.endTime - engine::Time::time() - firstLeg * 0.5f);
  EXPECT_NEAR(pinwheel->transform()->position().x, (a.x + b.x) * 0.5f, 0.5f);
  // Stops 0.02 s short of the end, before the pinwheel turns; one full leg later it is again just
  // short of B.
  harness().StepSeconds(firstLeg * 0.5f - 0.02f);
  EXPECT_NEAR(pinwheel->transform()->position().x, a.x, 0.1f);
  harness().StepSeconds(leg);
  EXPECT_NEAR(pinwheel->transform()->position().x, b.x, 0.1f) << "and back to B";
}

TEST_F(PinwheelTest, AHeroTouchedAllTheTimeIsHurtOncePerSecond) {
  PlacePinwheel(Beside(0.0f), Beside(0.0f));
  const int before = hero_->health;

  // Hits at once, at 1 s and at 2 s.
  HoldFor(hero_->gameObject(), 2.5f);

  // The division drops any remainder, so the product is checked below: a loss of 12 gives 4 a hit
  // and passes, while 13 also gives 4 but fails against 12.
  const int perHit = (before - hero_->health) / 3;
  EXPECT_GT(perHit, 0);
  EXPECT_EQ(before - hero_->health, 3 * perHit);
  EXPECT_EQ(CountLines(HeroLine(perHit)), 3u);
}

TEST_F(PinwheelTest, AShieldRaisedTowardTheBladeHalvesItsBiteRoundingUp) {
  // Raised first: a hit pushes the hero, who may turn round.
  for (const bool raised : {true, false}) {
    SCOPED_TRACE(raised ? "shield raised" : "shield down");
    HoldShield(raised);
    ASSERT_EQ(hero_->shield->IsRaised(), raised);
    // Clears the time of the previous pass's hit, which could otherwise still hold back this one
    // under the once-a-second limit.
    hero_->timeLastHitByPinwheel = 0.0f;
    const float facing = hero_->FacesRight() ? 1.0f : -1.0f;
    // On the side the hero faces, so that a raised shield stands between hero and blade.
    game::Pinwheel* pinwheel = PlacePinwheel(Beside(0.4f * facing), Beside(0.4f * facing));
    // An odd number shows the rounding: half of 5 is 2.5, which must come out as 3. The 0.3 s hold
    // below leaves time for one hit only.
    pinwheel->damage = 5;
    const int before = hero_->health;
    HoldFor(hero_->gameObject(), 0.3f);
    EXPECT_EQ(before - hero_->health, raised ? 3 : 5);
    engine::Object::Destroy(pinwheel->gameObject());
    harness().Step();
  }
}

TEST_F(PinwheelTest, AMonsterTakesDoubleDamage) {
  game::Monster* ogre = SpawnMonster("Ogre", Beside(2.5f, 0.5f));
  ASSERT_NE(ogre, nullptr);
  harness().Step(2);
  // Read after the steps, so the blade goes where the ogre is by then rather than where it was
  // spawned.
  const engine::Vector3 at = ogre->transform()->position();
  PlacePinwheel(at, at);
  const int before = ogre->health;

  HoldFor(ogre->gameObject(), 0.5f);

  EXPECT_EQ(ogre->health, before - 2 * kDamage);
  // The 8 in the text is 2 * kDamage written out, and must change along with it.
  EXPECT_EQ(CountLines("The <color=#bd9574>Pinwheel</color> struck <color=" +
                       game::CombatLog::GetHexColorFromEntityType(ogre->GetEntityType()) + ">" +
                       ogre->LocalisedNameForCombatLog() + "</color> for 8 damage."),
            1u);
}

TEST_F(PinwheelTest, NobodyIsHurtWhileTheScreenIsBlack) {
  PlacePinwheel(Beside(0.0f), Beside(0.0f));
  // Up before the hold begins, since a touching blade hits at once.
  UI()->bigBlackScreenOverlay->ShowOverlay();
  const int before = hero_->health;

  HoldFor(hero_->gameObject(), 0.5f);

  EXPECT_EQ(hero_->health, before);
}

TEST_F(PinwheelTest, OffScreenItsBladeIsHarmless) {
  game::Pinwheel* pinwheel = PlacePinwheel(Beside(200.0f, 50.0f), Beside(200.0f, 50.0f));
  harness().StepSeconds(0.5f);
  EXPECT_FALSE(pinwheel->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(PinwheelTest, AFlyingRocketThatTouchesTheBladeGoesOff) {
  const engine::Vector3 at = Beside(3.0f, 1.5f);
  PlacePinwheel(at, at);
  engine::GameObject* go = Place(game::templates::kRocketLauncherRocket, at);
  auto* rocket = go->GetComponent<game::RocketLauncherRocket>();
  // Scale, physics, collider and script are set by hand here, as no launcher fires this rocket.
  go->transform()->SetLocalScale(game::RocketLauncher::kFlyingRocketScale);
  go->GetComponent<engine::Rigidbody2D>()->SetIsKinematic(false);
  go->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
  rocket->SetEnabled(true);
  // Held still on the blade: a rocket left to itself flies straight on.
  rocket->carrot = nullptr;

  HoldFor(go, 0.5f);

  EXPECT_TRUE(rocket->hasExploded);
  EXPECT_EQ(CountLines("Your <color=#c5c0a2>Rocket Launcher</color> hit the <color=#bd9574>"
                       "Pinwheel</color>."),
            1u);
}

}  // namespace
