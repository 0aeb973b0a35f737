/*
 * Checks the ice wand's aim and its bolts. While the hero stands still the wand locks on to the
 * nearest monster in front of him and in sight, and a press of Attack sends a bolt that hurts and
 * chills it. A moving hero gets no lock and no bolt. Tests place monsters around the hero, wait
 * two frames for the lock, press once, and read the bolt in flight or the victim's health
 * afterwards.
 */
#include "game/items/IceWand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

class IceWandTest : public gametest::GivenWeaponTest<game::IceWand> {
 protected:
  static constexpr int kWandDamage = 6;
  // D walks right.
  static constexpr int kWalkRightKey = 100;

  void SetUp() override {
    AxeTest::SetUp();
    if (HasFatalFailure()) return;
    Give(game::templates::kIceWand);
    // This bonus is not among those Give clears, so it is zeroed here, once the wand is in hand.
    passives().gear_iceWandDamage = 0;
    harness().StepSeconds(1.0f);
  }

  game::IceWand& wand() { return weapon(); }

  // The bolts in flight.
  static std::vector<game::IceWandBolt*> Bolts() {
    // The pointers last only as long as the bolts do, so tests ask for a new list after each wait.
    std::vector<game::IceWandBolt*> bolts;
    for (engine::GameObject* go :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kIceWandBolt)) {
      if (!go->IsDestroying()) bolts.push_back(go->GetComponent<game::IceWandBolt>());
    }
    return bolts;
  }

  // A monster standing still in the air at (dx, dy) from the hero, out of the way of the floor.
  game::Monster* Hovering(float dx, float dy, int health = 100) {
    game::Monster* monster = PlaceMonster(dx, health);
    monster->transform()->SetPosition({HeroAt().x + dx, HeroAt().y + dy, 0.0f});
    // Without this it would fall out of the place the test gave it.
    monster->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    return monster;
  }

  // The wall covers heights from 0.9 to 2.1 above the hero. Set at 1, it cuts the straight line to
  // a monster at (2, 2.5), which passes there at 1.25, but not the one to (6, 0.5), which passes
  // at about 0.08.
  engine::GameObject* Wall(float dx) {
    engine::GameObject* go = engine::GameObject::Create("WallBlock(Clone)");
    go->SetTag(game::tags::kBlock);
    go->SetLayer(game::layers::kDefault);
    go->transform()->SetPosition({HeroAt().x + dx, HeroAt().y + 1.5f, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 1.2f});
    return go;
  }
};

TEST_F(IceWandTest, StandingStillTheWandLocksOnAndItsBoltChillsTheMonster) {
  game::Monster* ogre = PlaceMonster(5.0f, 100);
  harness().Step(2);
  EXPECT_TRUE(wand().RedArrowIsShown()) << "locked";
  EXPECT_NEAR(wand().circleGradient->transform()->localScale().x, game::IceWand::kLockedRingScale,
              0.001f);
  // The key is down and up again within this call, and still exactly one bolt must be in flight.
  PressOnce();
  EXPECT_EQ(AttacksPerformed(), 1);
  EXPECT_EQ(Bolts().size(), 1u);
  harness().StepSeconds(1.0f);
  EXPECT_TRUE(Bolts().empty()) << "the bolt burst on the ogre";
  EXPECT_EQ(ogre->health, 100 - kWandDamage);
  EXPECT_TRUE(ogre->iciclesAreActive);
  ASSERT_FALSE(LinesWith("chilled").empty());
  EXPECT_NE(LinesWith("chilled").back().find("for 6 damage"), std::string::npos)
      << LinesWith("chilled").back();
}

TEST_F(IceWandTest, AMovingHeroHasNoLockAndOnlyRaisesHisArm) {
  PlaceMonster(5.0f, 100);
  harness().Step(2);
  ASSERT_TRUE(wand().RedArrowIsShown());
  // The walk gets a frame of its own, so the hero is already moving when Attack goes down.
  harness().KeyDown(kWalkRightKey);
  harness().Step();
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_FALSE(wand().RedArrowIsShown()) << "the slightest motion drops the lock";
  EXPECT_NEAR(wand().circleGradient->transform()->localScale().x, game::IceWand::kIdleRingScale,
              0.001f);
  EXPECT_TRUE(Bolts().empty());
  // The arm is measured a frame after the press.
  harness().Step();
  EXPECT_NEAR(RightArmAngle(), game::IceWand::kRightArmRaisedAngle, 0.01f);
  harness().KeyUp(kAttackKey);
  harness().KeyUp(kWalkRightKey);
}

// In the tie both distances squared are 9 + 0.64 = 9.64, so a later monster must be strictly
// nearer to win. In the last two cases the first monster is the nearer one and loses only because
// it is behind the hero or the wall.
TEST_F(IceWandTest, ThePickIsTheNearestMonsterInFrontInSightAndTheFirstOnATie) {
  struct Case {
    const char* name;
    // Monster offsets from the hero, in scan order.
    std::vector<engine::Vector2> monsters;
    // A wall between the hero and the first monster.
    bool wallInFront;
    int expected;
  };
  const Case cases[] = {
      {"the nearer", {{6.0f, 1.0f}, {3.0f, 1.0f}}, false, 1},
      {"a tie keeps the first", {{3.0f, 0.8f}, {0.8f, 3.0f}}, false, 0},
      {"behind the hero is out", {{-2.0f, 1.0f}, {7.0f, 1.0f}}, false, 1},
      {"behind a wall is out", {{2.0f, 2.5f}, {6.0f, 0.5f}}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::GameObject*> made;
    std::vector<engine::Collider2D*> colliders;
    for (const engine::Vector2& at : c.monsters) {
      game::Monster* m = Hovering(at.x, at.y);
      made.push_back(m->gameObject());
      colliders.push_back(m->GetComponent<engine::BoxCollider2D>());
    }
    // The wall stands between the hero and the first monster only.
    if (c.wallInFront) made.push_back(Wall(1.0f));
    harness().Step();
    // The pick is asked for directly with a list made here, so the test controls the scan order
    // that settles the tie.
    engine::Collider2D* pick = wand().GetClosestEnemyCollider(colliders);
    EXPECT_EQ(pick, colliders[static_cast<size_t>(c.expected)]);
    // Destroyed and stepped away before the next case, so that no wall or monster from this one is
    // left in its sight lines.
    for (engine::GameObject* go : made) engine::Object::Destroy(go);
    harness().Step();
  }
}

TEST_F(IceWandTest, ABoltWhoseTargetIsGoneBurstsWithoutHurtingAnyone) {
  game::Monster* ogre = PlaceMonster(8.0f, 100);
  // Stands beyond the target and above it, to show that a bolt without a target does not turn on
  // someone else.
  game::Monster* bystander = Hovering(9.0f, 3.0f);
  harness().Step(2);
  PressOnce();
  ASSERT_EQ(Bolts().size(), 1u);
  // The target goes while the bolt is already on its way.
  engine::Object::Destroy(ogre->gameObject());
  harness().StepSeconds(1.0f);
  EXPECT_TRUE(Bolts().empty());
  EXPECT_EQ(bystander->health, 100);
  EXPECT_TRUE(LinesWith("chilled").empty());
}

TEST_F(IceWandTest, DoubleDamageDoublesTheBoltWhileTheCriticalFlagFollowsTheRollAlone) {
  struct Case {
    const char* name;
    int critChance;
    bool doubleDamage;
    int damage;
    bool crit;
  };
  const Case cases[] = {
      {"plain", 0, false, kWandDamage, false},
      {"critical", 100, false, 2 * kWandDamage, true},
      {"double damage", 0, true, 2 * kWandDamage, false},
      {"both", 100, true, 4 * kWandDamage, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seeded again for each case, so that a case does not depend on the rolls before it.
    engine::Random::InitState(23);
    passives().critChance = c.critChance;
    Shrines().doubleDamageEffectIsActive = c.doubleDamage;
    game::Monster* ogre = PlaceMonster(5.0f, 100);
    harness().Step(2);
    PressOnce();
    ASSERT_EQ(Bolts().size(), 1u);
    // Read in flight, before the hit uses the bolt up. The two doublings multiply: 6 * 2 * 2 = 24,
    // which leaves the ogre at 76. Double damage alone gives 12 with the critical flag still off.
    EXPECT_EQ(Bolts()[0]->damage, c.damage);
    EXPECT_EQ(Bolts()[0]->damageIsCrit, c.crit);
    harness().StepSeconds(1.0f);
    EXPECT_EQ(ogre->health, 100 - c.damage);
    // The next case places its ogre on the same spot, so this one has to be gone first.
    engine::Object::Destroy(ogre->gameObject());
    harness().StepSeconds(0.5f);
  }
  Shrines().doubleDamageEffectIsActive = false;
}

}  // namespace
