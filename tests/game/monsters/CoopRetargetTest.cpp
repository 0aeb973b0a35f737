/*
 * Checks in a two-hero local game that an archer picks its target by distance and changes it when
 * the heroes move. The set-up builds the town and gives both heroes the same large health, so that
 * damage to either is easy to tell apart. The test places the heroes, lets the archer shoot, swaps
 * them and compares who was hurt in each half.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Monster.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// Two heroes on the town square and an archer between them.
class CoopRetargetTest : public gametest::GameSceneTest {
 protected:
  static constexpr engine::Vector3 kTownSquare{-3.0f, -3.4f, 0.0f};

  void SetUp() override {
    KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
    StartGameScene();
    game::LevelCreator& lc = BuildTheTown();
    lc.archerStats.SetStats(30, 4);
    for (const auto& hero : SceneRecord().heroes) {
      hero->maxHealth = 400;
      hero->health = 400;
    }
  }
  // Transform and body are moved together and the speed is cleared, so that no old body position
  // or leftover motion carries the hero off his spot.
  static void Put(game::Hero& hero, float x) {
    const engine::Vector3 at{x, kTownSquare.y, 0.0f};
    hero.transform()->SetPosition(at);
    hero.thisRigidbody2D->SetPosition({at.x, at.y});
    hero.thisRigidbody2D->SetVelocity({0.0f, 0.0f});
  }
};

TEST_F(CoopRetargetTest, AnArcherTurnsOnWhicheverHeroIsNearestAndShootsHim) {
  game::Hero& one = *SceneRecord().heroes[0];
  game::Hero& two = *SceneRecord().heroes[1];
  const float archerX = kTownSquare.x + 3.0f;
  // Hero 1 stands 2 units from the archer and hero 2 stands 8 units away on the other side.
  Put(one, archerX - 2.0f);
  Put(two, archerX + 8.0f);
  harness().StepSeconds(0.5f);
  engine::GameObject* made =
      engine::Instantiate(engine::Resources::Load("Prefabs/Monsters/Archer"),
                          {archerX, kTownSquare.y + 0.3f, 0.0f}, engine::Quaternion::identity());
  game::Monster* archer = made->GetComponent<game::Monster>();
  // The archer starts out aimed at hero 1, so the swap below is what shows the target changing.
  game::Monster::InitMonster(archer, &one, false);
  harness().StepSeconds(3.0f);
  EXPECT_EQ(archer->hero.get(), &one);
  EXPECT_LT(one.health, 400) << "the nearer hero is shot";
  EXPECT_EQ(two.health, 400);

  // The heroes change places: the archer turns on hero 2.
  const int oneHealth = one.health;
  Put(one, archerX + 8.0f);
  Put(two, archerX - 2.0f);
  harness().StepSeconds(0.5f);
  EXPECT_EQ(archer->hero.get(), &two);
  harness().StepSeconds(3.0f);
  EXPECT_LT(two.health, 400) << "now hero 2 is shot";
  // Compared with his health at the swap, not with 400, since he was already shot in the first
  // half.
  EXPECT_EQ(one.health, oneHealth);
}

}  // namespace
