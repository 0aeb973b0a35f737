/*
 * Checks the thrown grenade from launch to blast: the ballistic velocity, a throw driven by the
 * attack key, the aim with no monster about, the chain reaction and the critical roll. The tests
 * either throw the hero's equipped grenade or clone it with LooseGrenade and call Explode
 * directly, which keeps flight and fuse out of the result. SetUp clears the gear bonuses so that
 * damage can be compared exactly, and effects are read after the harness has stepped the scene far
 * enough for them to happen.
 */
#include "game/items/BaseballGrenade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

class BaseballGrenadeTest : public gametest::GivenWeaponTest<game::BaseballGrenade> {
 protected:
  // Damage of one plain blast hit with no gear bonus. The ogre test also spells it out as "for 8
  // damage", so the two must change together.
  static constexpr int kGrenadeDamage = 8;

  void SetUp() override {
    AxeTest::SetUp();
    // A fatal assertion in the base setup returns from that function alone, so without this check
    // Give would run on a scene that was never finished.
    if (HasFatalFailure()) return;
    Give(game::templates::kBaseballGrenade);
    passives().gear_grenadeDamage = 0;
    passives().gear_explosionDamage = 0;
    // The aim looks for monsters on screen: let the camera catch up with the hero.
    harness().StepSeconds(2.0f);
  }

  game::BaseballGrenade& grenade() { return weapon(); }

  // A live grenade lying at `dx`, its fuse not yet lit.
  game::BaseballGrenade* LooseGrenade(float dx) {
    // The clone is taken from the grenade in the hero's hand and inherits its in-hand state, which
    // the lines below change into that of a body lying in the world.
    engine::GameObject* go =
        engine::Instantiate(grenade().gameObject(), {HeroAt().x + dx, HeroAt().y, 0.0f},
                            engine::Quaternion::identity());
    auto* loose = go->GetComponent<game::BaseballGrenade>();
    // With the component disabled the test decides when the grenade goes off, by calling Explode
    // or by setting off a neighbour.
    loose->SetEnabled(false);
    loose->hero = &hero();
    go->GetComponent<engine::Rigidbody2D>()->SetIsKinematic(false);
    go->GetComponent<engine::CircleCollider2D>()->SetEnabled(true);
    return loose;
  }
};

// Proves GetDesiredVelocity by simulation, not by formula: a plain body gets that velocity and the
// thrown gravity scale, flies for the given time and must end at the target. A change to the
// gravity scale or the integration shows up here.
TEST_F(BaseballGrenadeTest, TheLaunchVelocityLandsAThrownBodyOnItsTarget) {
  struct Case {
    const char* name;
    engine::Vector2 offset;
    float seconds;
  };
  const Case cases[] = {
      {"level, ahead", {4.0f, 0.0f}, 0.8f},
      {"up and behind", {-3.0f, 2.5f}, 1.0f},
      {"far below", {5.0f, -3.0f}, 0.75f},
      {"straight up", {0.0f, 3.0f}, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts twenty units above the hero, so even the case that drops three units ends seventeen
    // above him and the flight meets no floor.
    const engine::Vector3 from{HeroAt().x, HeroAt().y + 20.0f, 0.0f};
    const engine::Vector3 to{from.x + c.offset.x, from.y + c.offset.y, 0.0f};
    const engine::Vector3 v = game::BaseballGrenade::GetDesiredVelocity(from, to, c.seconds);
    // A target straight above or below must give exactly zero sideways speed, not merely a small
    // one.
    if (c.offset.x == 0.0f) {
      EXPECT_EQ(v.x, 0.0f);
    }
    EXPECT_EQ(v.z, 0.0f);
    engine::GameObject* ball = engine::GameObject::Create("Thrown");
    ball->transform()->SetPosition(from);
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(game::BaseballGrenade::kThrownGravityScale);
    body->SetVelocity({v.x, v.y});
    harness().StepSeconds(c.seconds);
    const engine::Vector3 at = ball->transform()->position();
    // Within about one frame's travel: the steps need not end exactly at the flight time.
    EXPECT_NEAR(at.x, to.x, 0.4f);
    EXPECT_NEAR(at.y, to.y, 0.4f);
    engine::Object::Destroy(ball);
    // This step lets the destruction take effect before the next case starts a ball from the same
    // point.
    harness().Step();
  }
}

TEST_F(BaseballGrenadeTest, AThrowAtAnOgreBlowsItUpAndFlingsTheLootBesideIt) {
  game::Monster* ogre = PlaceMonster(4.0f, 100);
  engine::Rigidbody2D* loot = PlaceLoot(4.6f);
  // The room's far wall, so that the grenade does not roll away from the ogre.
  engine::GameObject* wall = engine::GameObject::Create("WallBlock(Clone)");
  wall->SetTag(game::tags::kBlock);
  // Centred 5.6 ahead and one unit wide, the wall has its near face at 5.1, behind the loot at
  // 4.6. Half its height of 3 above the floor makes it stand on the ground.
  wall->transform()->SetPosition({HeroAt().x + 5.6f, FloorTop() + 1.5f, 0.0f});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 3.0f});
  harness().Step(3);
  ASSERT_NE(grenade().redArrow, nullptr);
  EXPECT_TRUE(grenade().redArrow->gameObject()->activeSelf()) << "the ogre is marked";
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_EQ(AttacksPerformed(), 1);
  EXPECT_FALSE(grenade().spriteRenderer->enabled()) << "the hand is empty after the throw";
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_TRUE(grenade().spriteRenderer->enabled()) << "and holds a new one on release";
  // Waiting past the longest fuse covers whatever fuse this grenade was given.
  harness().StepSeconds(game::BaseballGrenade::kFuseMax + 0.1f);
  EXPECT_EQ(ogre->health, 100 - kGrenadeDamage);
  ASSERT_FALSE(LinesWith("shredded").empty());
  EXPECT_NE(LinesWith("shredded").back().find("for 8 damage"), std::string::npos)
      << LinesWith("shredded").back();
  EXPECT_GT(loot->velocity().magnitude(), 0.5f) << "the loot flew";
  EXPECT_EQ(hero().health, hero().maxHealth) << "the thrower stood out of the blast";
}

TEST_F(BaseballGrenadeTest, WithNothingInSightTheGrenadeFliesAtThePointAheadAndLandsThere) {
  engine::Random::InitState(23);
  harness().Step();
  // The arrow may not exist yet or may exist but be switched off; both count as no monster marked.
  EXPECT_FALSE(grenade().redArrow && grenade().redArrow->gameObject()->activeSelf());
  const engine::Vector3 aim = hero().baseballGrenadeEmptyTarget->transform()->position();
  engine::GameObject* thrown = grenade().Throw();
  ASSERT_NE(thrown, nullptr);
  // A Ref turns false once its object is destroyed, so it can still be asked afterwards, which the
  // raw pointer could not.
  const engine::Ref<engine::GameObject> watched = thrown;
  // Watch it until the fuse: its lowest point lies on the floor within the scatter of the
  // aim (one unit each way) and the bounces.
  float nearestX = 1e9f;
  for (int i = 0; i < 90 && watched; ++i) {
    harness().Step();
    // Overwritten on each frame, so it ends as the last position seen while the grenade still
    // existed.
    if (watched) nearestX = watched->transform()->position().x;
  }
  EXPECT_NEAR(nearestX, aim.x, 2.0f);
  harness().StepSeconds(1.0f);
  EXPECT_FALSE(watched) << "exploded and gone";
}

TEST_F(BaseballGrenadeTest, AGrenadeSetsOffAnotherInItsBlastATenthOfASecondLater) {
  // The two lie one unit apart, near enough for the first blast to reach the second.
  game::BaseballGrenade* first = LooseGrenade(5.0f);
  game::BaseballGrenade* second = LooseGrenade(6.0f);
  const engine::Ref<game::BaseballGrenade> watched = second;
  harness().Step();
  first->Explode();
  harness().Step();
  // Still alive one step after the first blast: the second explosion is delayed, not run inside
  // the first.
  EXPECT_TRUE(watched) << "not yet";
  harness().StepSeconds(game::BaseballGrenadeExplosion::kChainDelay + 0.05f);
  EXPECT_FALSE(watched);
}

TEST_F(BaseballGrenadeTest, TheBlastTakesTheCriticalRoll) {
  engine::Random::InitState(23);
  // A chance of 100 makes each roll succeed, so the expected loss is doubled: 2 * 8 leaves the
  // ogre at 84.
  passives().critChance = 100;
  game::Monster* ogre = PlaceMonster(5.0f, 100);
  game::BaseballGrenade* loose = LooseGrenade(5.0f);
  // The clone gets the held grenade's base damage explicitly, so that both kinds of test measure
  // against the same kGrenadeDamage.
  loose->baseDamage = grenade().baseDamage;
  harness().Step();
  loose->Explode();
  harness().Step();
  EXPECT_EQ(ogre->health, 100 - 2 * kGrenadeDamage);
}

}  // namespace
