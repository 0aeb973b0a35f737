/*
 * Checks the katana's press: it teleports the hero beside a monster in reach, slices it and swaps
 * the side for the next press, or only slashes when nothing is near. Monsters and walls are placed
 * at offsets from the hero, then a frame is stepped before the attack so the scene takes them in.
 * Results are read from positions, health, arm angle and the message lines. Presses have to be
 * spaced out with NextPress, and the chosen side must be read before a press, since the press
 * flips it.
 */
#include "game/items/Katana.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/monsters/MonsterType.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

class KatanaTest : public gametest::GivenWeaponTest<game::Katana> {
 protected:
  static constexpr int kKatanaDamage = 6;
  // The test monsters' width; the hero lands two of them beside one.
  static constexpr float kBeside = 2.0f * kMonsterSize.x;

  void SetUp() override {
    // Runs the shared hero setup first; the katana can be handed over only once the hero exists.
    AxeTest::SetUp();
    if (HasFatalFailure()) return;
    Give(game::templates::kKatana);
  }

  game::Katana& katana() { return weapon(); }

  // A wall of the level standing on the floor, `dx` from the hero.
  engine::GameObject* PlaceWall(float dx) {
    engine::GameObject* go = engine::GameObject::Create("WallBlock(Clone)");
    go->SetTag(game::tags::kBlock);
    go->SetLayer(game::layers::kDefault);
    // The box is 3 high, so its centre sits 1.5 above the floor and its lower edge just touches
    // it.
    go->transform()->SetPosition({HeroAt().x + dx, FloorTop() + 1.5f, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 3.0f});
    return go;
  }

  // Nothing of the level overlaps the hero's body.
  bool HeroIsClearOfTheLevel() {
    // Brings the colliders up to the current transforms, so the query does not work with positions
    // from before the last move.
    engine::Physics2D::SyncTransforms();
    const auto* box = hero().GetComponent<engine::BoxCollider2D>();
    const engine::Bounds b = box->bounds();
    // Taking 0.1 off each dimension leaves a margin of 0.05 per side, so standing on the floor or
    // touching a wall does not count as overlap.
    const engine::Vector2 size{b.size().x - 0.1f, b.size().y - 0.1f};
    for (engine::Collider2D* c : engine::Physics2D::OverlapBoxAll(
             {b.center.x, b.center.y}, size, 0.0f, game::layers::Mask({game::layers::kDefault}),
             engine::Physics2D::Triggers::Ignore)) {
      // The query can also find the hero's own collider, which must not count.
      if (c->gameObject() != hero().gameObject()) return false;
    }
    return true;
  }

  // Lets the time between two presses pass, so the next one counts as a new attack.
  void NextPress() { harness().StepSeconds(kBetweenPresses); }
};

TEST_F(KatanaTest, TheKatanaIsInHandInItsIdlePose) {
  EXPECT_EQ(hero().inventory->equippedItem.get(), &katana());
  EXPECT_EQ(katana().gameObject()->name(), "Katana");
  EXPECT_EQ(katana().katanaString, "<color=#efda9a>Katana</color>");
  EXPECT_NEAR(RightArmAngle(), game::Katana::kRightArmIdleAngle, 1e-3f);
  EXPECT_TRUE(katana().xSide == 1 || katana().xSide == -1);
}

TEST_F(KatanaTest, TwoPressesBesideALoneMonsterLandOnOppositeSidesAndSliceIt) {
  game::Monster* monster = PlaceMonster(5.0f, 100);
  harness().Step();
  // Kept before the press, because the press turns xSide over for the following one.
  const int firstSide = katana().xSide;
  PressOnce();
  const float m1 = monster->transform()->position().x;
  // Measured from where the monster stood at the teleport; the knock-back moves it after.
  EXPECT_EQ(monster->health, 100 - kKatanaDamage);
  EXPECT_EQ(katana().xSide, -firstSide);
  const float dx1 = HeroAt().x - m1;
  // The product is positive only if the offset and the side have the same sign.
  EXPECT_GT(dx1 * static_cast<float>(firstSide), 0.0f) << "on the side it had chosen";
  EXPECT_EQ(hero().FacesRight(), dx1 < 0.0f) << "facing the monster";
  ASSERT_FALSE(LinesWith("teleported you beside").empty());
  ASSERT_FALSE(LinesWith("sliced").empty());
  EXPECT_NE(LinesWith("sliced").back().find("for 6 damage"), std::string::npos);
  EXPECT_TRUE(HeroIsClearOfTheLevel());

  NextPress();
  // The monster is put back at landing distance on the side where it already is: a hero standing
  // to its right gets it at -kBeside.
  BackInReach(monster, HeroAt().x > monster->transform()->position().x ? -kBeside : kBeside);
  const float m2 = monster->transform()->position().x;
  PressOnce();
  // A negative product means that the two landings lie on opposite sides.
  EXPECT_LT((HeroAt().x - m2) * dx1, 0.0f) << "the other side this time";
  EXPECT_NEAR(std::abs(HeroAt().x - m2), kBeside, 0.05f);
  EXPECT_EQ(monster->health, 100 - 2 * kKatanaDamage);
}

TEST_F(KatanaTest, BesideAZaerieTheHeroLandsFartherOff) {
  game::Monster* monster = PlaceMonster(5.0f, 100, "Zaerie");
  // The landing distance depends on the type; with the factor it is compared to the same kBeside
  // as for other monsters.
  monster->monsterType = game::MonsterType::Zaerie;
  harness().Step();
  const float m = monster->transform()->position().x;
  PressOnce();
  EXPECT_NEAR(std::abs(HeroAt().x - m), kBeside * game::Katana::kZaerieBesideFactor, 0.05f);
}

TEST_F(KatanaTest, TheTeleportNeverPutsTheHeroInsideAWall) {
  struct Case {
    const char* name;
    bool wallOnChosenSide;
    bool wallOnOtherSide;
  };
  const Case cases[] = {
      {"the chosen side walled: the other", true, false},
      {"the other side walled: the chosen", false, true},
      {"both walled: no teleport", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector3 start = HeroAt();
    game::Monster* monster = PlaceMonster(5.0f, 100);
    const int side = katana().xSide;
    // The monster's offset from the hero, not its position in the world. PlaceWall takes such
    // offsets, so m plus or minus kBeside puts a wall exactly on a landing spot.
    const float m = monster->transform()->position().x - HeroAt().x;
    engine::GameObject* chosen =
        c.wallOnChosenSide ? PlaceWall(m + kBeside * static_cast<float>(side)) : nullptr;
    engine::GameObject* other =
        c.wallOnOtherSide ? PlaceWall(m - kBeside * static_cast<float>(side)) : nullptr;
    harness().Step();
    PressOnce();
    EXPECT_TRUE(HeroIsClearOfTheLevel());
    // With no free side the hero has to stay where he started, give or take a small drift.
    if (c.wallOnChosenSide && c.wallOnOtherSide) {
      EXPECT_NEAR(HeroAt().x, start.x, 0.3f);
    } else {
      const float landed = HeroAt().x - (start.x + m);
      EXPECT_NEAR(std::abs(landed), kBeside, 0.05f);
      // A wall on the chosen side turns the expected sign round: with side 1 the hero must land at
      // a negative offset.
      EXPECT_EQ(landed > 0.0f, (c.wallOnChosenSide ? -side : side) > 0);
    }
    // Each case needs an empty floor and the hero back at the start; a wall that was not placed is
    // null and skipped.
    for (engine::GameObject* go : {chosen, other, monster->gameObject()}) {
      if (go) engine::Object::Destroy(go);
    }
    hero().transform()->SetPosition(start);
    NextPress();
  }
}

TEST_F(KatanaTest, TheSlashDamageTakesTheCriticalRollAndTheShrine) {
  struct Case {
    const char* name;
    int critChance;
    bool shrine;
    int expected;
  };
  // The two doublings multiply: 6 becomes 12 with either one and 24 with both, which leaves the
  // monster 76 of 100. Chances of 0 and 100 settle the critical roll without luck.
  const Case cases[] = {
      {"plain", 0, false, kKatanaDamage},
      {"critical", 100, false, 2 * kKatanaDamage},
      {"shrine", 0, true, 2 * kKatanaDamage},
      {"critical under the shrine", 100, true, 4 * kKatanaDamage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same seed for each case keeps other random draws from differing between them.
    engine::Random::InitState(23);
    passives().critChance = c.critChance;
    Shrines().doubleDamageEffectIsActive = c.shrine;
    game::Monster* monster = PlaceMonster(5.0f, 100);
    harness().Step();
    PressOnce();
    EXPECT_EQ(monster->health, 100 - c.expected);
    engine::Object::Destroy(monster->gameObject());
    NextPress();
  }
  Shrines().doubleDamageEffectIsActive = false;
}

TEST_F(KatanaTest, WithNothingNearThePressOnlySlashesAndHoldingCountsEveryFrame) {
  const engine::Vector3 start = HeroAt();
  harness().KeyDown(kAttackKey);
  harness().Step(30);
  EXPECT_NEAR(HeroAt().x, start.x, 0.05f);
  EXPECT_TRUE(LinesWith("teleported you beside").empty());
  EXPECT_NEAR(RightArmAngle(), game::Katana::kRightArmSlashAngle, 1e-3f);
  // Held for 30 frames, the key counts an attack per frame, with one frame of slack.
  EXPECT_GE(AttacksPerformed(), 29);
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_NEAR(RightArmAngle(), game::Katana::kRightArmIdleAngle, 1e-3f);
}

TEST_F(KatanaTest, ASlashIntoABareWallRecoilsAndSaysSo) {
  // The wall is 1 wide, so its near face is only 0.4 from the hero's centre, within the blade's
  // reach, and no monster stands there to teleport to.
  PlaceWall(0.9f);
  harness().Step();
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_TRUE(katana().hasHitSomethingSolid);
  EXPECT_FALSE(LinesWith("deflected off a wall").empty());
  harness().KeyUp(kAttackKey);
  harness().Step();
  // The flag must survive until the key is let go and clear on the release, or the next slash
  // would start as already blocked.
  EXPECT_FALSE(katana().hasHitSomethingSolid) << "the release re-arms the slash";
}

}  // namespace
