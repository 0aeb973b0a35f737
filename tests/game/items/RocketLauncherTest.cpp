/*
 * Fires the rocket launcher in a running game scene and checks the aim, the flight, the blast and
 * what sets a rocket off. The fixture hands the hero the launcher and clears its gear bonuses, so
 * a plain hit costs exactly the base damage. A shot begins with Fire, which leaves the attack key
 * down; the launcher stays empty until Release lets the key go. Between the two, tests step the
 * simulation long enough for the rocket to arrive, then read health, log lines or the rocket's own
 * state.
 */
#include "game/items/RocketLauncher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/items/RocketLauncherRocket.h"
#include "game/monsters/Archer.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

// Adds the launcher's own setup and a press and release pair to the shared fixture for weapons
// handed to the hero.
class RocketLauncherTest : public gametest::GivenWeaponTest<game::RocketLauncher> {
 protected:
  static constexpr int kRocketDamage = 10;

  void SetUp() override {
    AxeTest::SetUp();
    // A failed ASSERT inside the base SetUp returns only from that function, so without this check
    // the code below would run on a half-built scene.
    if (HasFatalFailure()) return;
    Give(game::templates::kRocketLauncher);
    passives().gear_rocketLauncherDamage = 0;
    passives().gear_explosionDamage = 0;
    // The aim looks for monsters on screen: let the camera catch up with the hero.
    harness().StepSeconds(2.0f);
  }

  game::RocketLauncher& launcher() { return weapon(); }

  // The rocket that is flying, or none.
  game::RocketLauncherRocket* Flying() {
    for (engine::GameObject* go :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kRocketLauncherRocket)) {
      auto* rocket = go->GetComponent<game::RocketLauncherRocket>();
      if (rocket && rocket->enabled()) return rocket;
    }
    return nullptr;
  }

  // Leaves the key held on purpose, because some tests look at the launcher while the trigger is
  // squeezed. A test that fires twice has to call Release in between, or no new rocket is loaded.
  void Fire() {
    harness().KeyDown(kAttackKey);
    harness().Step();
  }
  void Release() {
    harness().KeyUp(kAttackKey);
    harness().Step();
  }
};

TEST_F(RocketLauncherTest, ARocketAtAnOgreBlowsUpOnItHurtsItAndFlingsTheLootBeside) {
  game::Monster* ogre = PlaceMonster(5.0f, 100);
  // The loot lies 0.8 beyond the ogre, so the rocket stops at the ogre first and only the blast
  // can move the loot.
  engine::Rigidbody2D* loot = PlaceLoot(5.8f);
  harness().Step(3);
  ASSERT_NE(launcher().redArrow, nullptr);
  EXPECT_TRUE(launcher().RedArrowIsShown()) << "the ogre is marked";
  ASSERT_TRUE(launcher().loadedRocket);
  Fire();
  EXPECT_EQ(AttacksPerformed(), 1);
  EXPECT_FALSE(launcher().loadedRocket) << "the launcher is empty while the trigger is held";
  EXPECT_TRUE(launcher().triggerIsSqueezed);
  ASSERT_NE(Flying(), nullptr);
  // At 16 units a second the 5 units to the ogre take about 0.3 seconds, so the blast is over by
  // now.
  harness().StepSeconds(0.6f);
  EXPECT_EQ(ogre->health, 100 - kRocketDamage);
  ASSERT_FALSE(LinesWith("rocket launcher</color> hit").empty());
  EXPECT_NE(LinesWith("rocket launcher</color> hit").back().find("for 10 damage"),
            std::string::npos)
      << LinesWith("rocket launcher</color> hit").back();
  EXPECT_GT(loot->velocity().magnitude(), 0.5f) << "the loot flew";
  EXPECT_EQ(hero().health, hero().maxHealth) << "the shooter stood out of the blast";
  Release();
  EXPECT_TRUE(launcher().loadedRocket) << "letting go loads the next rocket";
  EXPECT_FALSE(launcher().triggerIsSqueezed);
}

TEST_F(RocketLauncherTest, TheBlastTakesOneCriticalRollAndTheDoubleDamageBoonOnTop) {
  struct Case {
    const char* name;
    int critChance;
    bool doubleDamage;
    int expected;
  };
  // The two doublings multiply: 10 plain, 20 with either one, 40 with both.
  const Case cases[] = {
      {"plain", 0, false, kRocketDamage},
      {"critical", 100, false, 2 * kRocketDamage},
      {"double damage", 0, true, 2 * kRocketDamage},
      {"both", 100, true, 4 * kRocketDamage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same seed, so its outcome does not depend on the rolls used up by
    // the cases before it.
    engine::Random::InitState(23);
    passives().critChance = c.critChance;
    game::Monster* ogre = PlaceMonster(4.0f, 100);
    harness().Step(2);
    ASSERT_TRUE(launcher().loadedRocket);
    if (launcher().loadedRocket->doubleDamageEffect) {
      // The boon is switched on the loaded rocket, so this has to happen before Fire sends that
      // rocket off. Passing false matters too, as it sets the state outright for the cases without
      // the boon.
      launcher().loadedRocket->doubleDamageEffect->SetActive(c.doubleDamage);
    }
    Fire();
    harness().StepSeconds(0.5f);
    EXPECT_EQ(ogre->health, 100 - c.expected);
    Release();
    // The struck ogre has to go and the blast has to run out before the next round, which places a
    // fresh ogre with full health at the same distance.
    engine::Object::Destroy(ogre->gameObject());
    harness().StepSeconds(1.5f);
  }
}

TEST_F(RocketLauncherTest, WithNothingInSightTheArmsRestLevelAndTheRocketFliesStraightAhead) {
  harness().Step(2);
  EXPECT_FALSE(launcher().RedArrowIsShown());
  EXPECT_NEAR(RightArmAngle(), game::RocketLauncher::kArmAngle, 0.01f);
  Fire();
  game::RocketLauncherRocket* rocket = Flying();
  ASSERT_NE(rocket, nullptr);
  const engine::Vector3 from = rocket->transform()->position();
  harness().StepSeconds(0.25f);
  const engine::Vector3 to = rocket->transform()->position();
  EXPECT_NEAR(to.y, from.y, 0.01f);
  // 16 units a second.
  EXPECT_NEAR(to.x - from.x, game::RocketLauncherRocket::kSpeed * 0.25f, 0.6f);
}

TEST_F(RocketLauncherTest, FacingLeftTheRocketFliesLeftAndAimsDownAtAMonsterBelow) {
  FaceLeft();
  game::Monster* low = PlaceMonster(-4.0f, 100);
  // Facing left, the monster stands at a negative distance, and 0.2 below the hero's own height so
  // that a level shot and an aimed one differ in arm angle.
  low->transform()->SetPosition({HeroAt().x - 4.0f, HeroAt().y - 0.2f, 0.0f});
  harness().Step(2);
  EXPECT_TRUE(launcher().RedArrowIsShown());
  EXPECT_LT(RightArmAngle(), game::RocketLauncher::kArmAngle) << "aimed a little down";
  Fire();
  harness().StepSeconds(0.5f);
  EXPECT_EQ(low->health, 100 - kRocketDamage);
}

TEST_F(RocketLauncherTest, ARocketFliesOnThroughHeroesShieldsAndOtherRockets) {
  Fire();
  game::RocketLauncherRocket* rocket = Flying();
  ASSERT_NE(rocket, nullptr);
  for (const char* tag : {"Hero", "Shield", "RocketLauncherRocket"}) {
    SCOPED_TRACE(tag);
    engine::GameObject* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    // The position is read anew each round, because the rocket has flown on and the next obstacle
    // must again lie ahead of it.
    const engine::Vector3 at = rocket->transform()->position();
    go->transform()->SetPosition({at.x + 1.0f, at.y, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 2.0f});
    // The obstacle ends 1.15 units ahead and the rocket covers about 2.4 in this time, so it has
    // gone right through. The height of 2 keeps it from slipping over or under.
    harness().StepSeconds(0.15f);
    EXPECT_FALSE(rocket->hasExploded);
  }
}

TEST_F(RocketLauncherTest, AHeroInItsOwnBlastLosesAtMostAThirdOfHisHealth) {
  hero().maxHealth = 300;
  hero().health = 300;
  passives().critChance = 100;
  // Base damage of 200 doubled by a certain critical makes 400, more than the hero's whole health.
  // Surviving with at least 200 of 300 is therefore down to the limit of one third, which is 100.
  launcher().baseDamage = 200;
  // A wall just beyond the muzzle.
  engine::GameObject* wall = PlaceSolid("WallBlock(Clone)", "Block");
  wall->transform()->SetPosition({HeroAt().x + 2.6f, HeroAt().y + 0.6f, 0.0f});
  harness().Step();
  Fire();
  harness().StepSeconds(0.3f);
  EXPECT_LT(hero().health, 300);
  EXPECT_GE(hero().health, 300 - 100);
  EXPECT_FALSE(LinesWith("hit you").empty());
}

TEST_F(RocketLauncherTest, LightningSetsAFlyingRocketOffWithoutADirectHit) {
  Fire();
  game::RocketLauncherRocket* rocket = Flying();
  ASSERT_NE(rocket, nullptr);
  harness().Step();
  engine::GameObject* bolt = engine::GameObject::Create("LightningBoltGroup");
  bolt->SetTag(game::tags::kLightningBoltGroup);
  bolt->transform()->SetPosition(rocket->transform()->position());
  // Calls the blast routine directly, with the rocket's collider as the only thing struck. The tag
  // on the bolt is what makes this blast count as lightning; the next test makes the same call
  // with an untagged object and expects nothing.
  game::PrefabMaster::PushRigidbodiesFromExplosion({rocket->GetComponent<engine::BoxCollider2D>()},
                                                   bolt, 1, nullptr, false, false, false, -1);
  EXPECT_TRUE(rocket->hasExploded);
  // A Ref turns false once its object is destroyed, so it can be asked after the removal, when the
  // raw pointer may no longer be used.
  const engine::Ref<game::RocketLauncherRocket> watched = rocket;
  harness().StepSeconds(game::RocketLauncherRocket::kRemovalDelay + 0.1f);
  EXPECT_FALSE(watched) << "rocket and blast are removed";
}

TEST_F(RocketLauncherTest, OtherBlastsLeaveAFlyingRocketAlone) {
  Fire();
  game::RocketLauncherRocket* rocket = Flying();
  ASSERT_NE(rocket, nullptr);
  harness().Step();
  engine::GameObject* bomb = engine::GameObject::Create("SomeBlast");
  bomb->transform()->SetPosition(rocket->transform()->position());
  game::PrefabMaster::PushRigidbodiesFromExplosion({rocket->GetComponent<engine::BoxCollider2D>()},
                                                   bomb, 1, nullptr, false, false, false, -1);
  EXPECT_FALSE(rocket->hasExploded);
}

// A boss that only keeps its health.
class RocketTargetBoss : public game::Boss {
  ENGINE_COMPONENT(RocketTargetBoss)
};

TEST_F(RocketLauncherTest, ABossPartStruckDirectlyTakesTheRocketsDamage) {
  engine::GameObject* root = engine::GameObject::Create("Boss");
  root->transform()->SetPosition({HeroAt().x + 5.0f, HeroAt().y + 0.3f, 0.0f});
  auto* boss = root->AddComponent<RocketTargetBoss>();
  boss->hero = &hero();
  boss->maxHealth = 500;
  boss->health = 500;
  boss->isAlive = true;
  engine::GameObject* part = engine::GameObject::Create("Head", root);
  part->SetTag(game::tags::kBossBody);
  part->SetLayer(game::layers::kBossBodies);
  part->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 2.0f});
  // The body part is a child with its own collider and passes hits on through this link. The
  // rocket strikes the part, and the health is lost by the boss on the root object.
  part->AddComponent<game::BossBody>()->boss = boss;
  harness().Step(2);
  EXPECT_TRUE(launcher().RedArrowIsShown()) << "a boss part is aimed at when no monster is";
  Fire();
  harness().StepSeconds(0.5f);
  EXPECT_EQ(boss->health, 500 - kRocketDamage);
  EXPECT_EQ(LinesWith("pummeled").size(), 1u);
}

TEST_F(RocketLauncherTest, ARocketOutOfSightIsGoneUnlessHiddenArchersMayBeInItsWay) {
  game::LevelCreatorRoom* room = game::LevelCreator::Global->CurrentRoom();
  ASSERT_NE(room, nullptr);
  // Both rounds are the same shot, and the one difference is whether the room lists a hidden
  // archer. Without one the rocket is removed once out of sight; with one it must fly on, since it
  // may still reach him.
  for (const bool archers : {false, true}) {
    SCOPED_TRACE(archers ? "hidden archers" : "no hidden archers");
    engine::GameObject* lurker = engine::GameObject::Create("HiddenArcher");
    lurker->SetActive(false);
    room->hiddenArchers.clear();
    if (archers) room->hiddenArchers.emplace_back(lurker->AddComponent<game::Archer>());
    Fire();
    const engine::Ref<game::RocketLauncherRocket> rocket = Flying();
    ASSERT_TRUE(rocket);
    Release();
    // Three seconds at 16 units a second are 48 units, enough to leave the screen.
    harness().StepSeconds(3.0f);
    EXPECT_EQ(static_cast<bool>(rocket), archers);
    if (rocket) engine::Object::Destroy(rocket->gameObject());
    engine::Object::Destroy(lurker);
    // The list is emptied because its archer was just destroyed, and the next round must start
    // without him.
    room->hiddenArchers.clear();
    harness().Step();
  }
}

}  // namespace
