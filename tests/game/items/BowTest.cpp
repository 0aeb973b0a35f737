/*
 * Follows an arrow from the drawn string to what it hits. Pressing the attack key draws, releasing
 * it shoots, and the tests read bowState between those frames and look up the arrows in the scene
 * by tag. A monster removes the arrow and takes damage, a wall keeps it, so the number of arrows
 * left tells the two outcomes apart. Gear bonuses are cleared in SetUp to make the damage exact.
 */
#include "game/items/Bow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/items/FriendlyArrow.h"
#include "tests/game/items/GivenWeaponFixture.h"

namespace {

class BowTest : public gametest::GivenWeaponTest<game::Bow> {
 protected:
  static constexpr int kBowDamage = 4;

  void SetUp() override {
    AxeTest::SetUp();
    if (HasFatalFailure()) return;
    Give(game::templates::kBow);
    passives().gear_bowDamage = 0;
  }

  game::Bow& bow() { return weapon(); }

  static std::vector<game::FriendlyArrow*> Arrows() {
    std::vector<game::FriendlyArrow*> arrows;
    // Arrows already marked for destruction can still be found by tag, so they are skipped;
    // otherwise a spent arrow would be counted as a live one.
    for (engine::GameObject* go :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kFriendlyArrow)) {
      if (!go->IsDestroying()) arrows.push_back(go->GetComponent<game::FriendlyArrow>());
    }
    return arrows;
  }

  // A monster hanging level with the bow, near enough that the arrow's scatter cannot miss it.
  game::Monster* InTheLine(int health) {
    game::Monster* monster = PlaceMonster(3.0f, health);
    monster->transform()->SetPosition({HeroAt().x + 3.0f, HeroAt().y + 0.2f, 0.0f});
    // Without gravity the monster stays at the height of the shot and does not drop to the floor
    // before the arrow arrives.
    monster->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    return monster;
  }

  // Two separate frames are needed: the bow draws on the press and lets go on the release, so a
  // press alone would leave no arrow in flight.
  void Shoot() {
    harness().KeyDown(kAttackKey);
    harness().Step();
    harness().KeyUp(kAttackKey);
    harness().Step();
  }
};

TEST_F(BowTest, ADrawnArrowLeavesOnReleaseAndHurtsTheMonsterItHits) {
  game::Monster* ogre = InTheLine(100);
  harness().Step();
  ASSERT_EQ(bow().bowState, game::FriendlyBowState::IdleWithArrow);
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_EQ(bow().bowState, game::FriendlyBowState::PullingBack);
  EXPECT_TRUE(Arrows().empty()) << "nothing leaves while the string is held";
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_EQ(bow().bowState, game::FriendlyBowState::ReleasedAndEmpty);
  EXPECT_FALSE(bow().fakeArrow->activeSelf());
  ASSERT_EQ(Arrows().size(), 1u);
  // Half a second covers both the flight over three units and the reload, which is why the state
  // at the end is IdleWithArrow again.
  harness().StepSeconds(0.5f);
  EXPECT_EQ(ogre->health, 100 - kBowDamage);
  EXPECT_TRUE(Arrows().empty()) << "an arrow that hits a monster is gone";
  const std::string line = "Your <color=#624a2e>Bow & Arrow</color> hit Ogre for 4 damage.";
  EXPECT_EQ(LinesWith(line).size(), 1u);
  EXPECT_EQ(bow().bowState, game::FriendlyBowState::IdleWithArrow) << "and the next one is on";
}

TEST_F(BowTest, AnArrowRollsForACriticalHit) {
  engine::Random::InitState(23);
  passives().critChance = 100;
  game::Monster* ogre = InTheLine(100);
  harness().Step();
  Shoot();
  harness().StepSeconds(0.5f);
  // Double damage from a certain critical roll: 100 - 2 * 4 leaves 92.
  EXPECT_EQ(ogre->health, 100 - 2 * kBowDamage);
}

TEST_F(BowTest, AnArrowThatHitsAWallStaysStuckBehindTheBlocks) {
  engine::GameObject* wall = PlaceSolid("WallBlock(Clone)", "Block");
  wall->transform()->SetPosition({HeroAt().x + 4.0f, HeroAt().y, 0.0f});
  harness().Step();
  Shoot();
  ASSERT_EQ(Arrows().size(), 1u);
  game::FriendlyArrow* arrow = Arrows()[0];
  harness().StepSeconds(0.5f);
  // The arrow must still be in the scene here, or the pointer taken before the flight could not be
  // read below.
  ASSERT_EQ(Arrows().size(), 1u);
  EXPECT_TRUE(arrow->hasHitSomething);
  const engine::Vector3 stuck = arrow->transform()->position();
  // The wall's centre is 4 ahead, so the arrow has to stop short of that point and not pass
  // through.
  EXPECT_LT(stuck.x, HeroAt().x + 4.0f);
  EXPECT_EQ(arrow->arrowRenderer->sortingLayerName(), "Ground");
  harness().StepSeconds(0.5f);
  EXPECT_NEAR(arrow->transform()->position().x, stuck.x, 0.01f) << "it stays where it hit";
}

TEST_F(BowTest, APressWithinTheReloadDrawsTheNextArrowAtOnce) {
  // The hero's own limit on how fast presses count is not the bow's.
  hero().attackRateLimit = 0.0f;
  Shoot();
  EXPECT_EQ(bow().bowState, game::FriendlyBowState::ReleasedAndEmpty);
  // Pressed straight after the release, while the bow is still empty: the draw must start without
  // waiting for the reload to end.
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_EQ(bow().bowState, game::FriendlyBowState::PullingBack);
  harness().KeyUp(kAttackKey);
  harness().Step();
  // Both arrows are counted only a few frames after the first shot, while neither has yet gone.
  EXPECT_EQ(Arrows().size(), 2u);
}

}  // namespace
