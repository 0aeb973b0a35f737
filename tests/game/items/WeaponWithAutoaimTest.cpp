/*
 * Checks which target an autoaiming weapon picks from where the hero stands. Each test places
 * monsters, boss parts or a wall at offsets from the hero, steps the scene so they take effect,
 * and asks for the closest target with or without a clear line of sight. The choice goes by
 * difference in height among targets in front of the hero, not by plain distance. A hydra is the
 * special case, where the answer is its head whichever segment was nearest.
 */
#include "game/items/WeaponWithAutoaim.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "game/story/CutsceneController.h"
#include "game/story/Hydra.h"
#include "game/story/HydraBody.h"
#include "game/story/HydraHead.h"
#include "tests/game/items/AxeFixture.h"

namespace {

// Aiming from the hero standing in the arena, with the view centred on the hero.
class WeaponWithAutoaimTest : public gametest::AxeTest {
 protected:
  void SetUp() override {
    AxeTest::SetUp();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 at = HeroAt();
    // The camera moves over the hero in x and y but keeps its own z, so its depth relative to the
    // scene is unchanged.
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->position().z});
    engine::GameObject* go = engine::GameObject::Create("Launcher");
    aim_ = go->AddComponent<game::WeaponWithAutoaim>();
    // The component sits on a bare object rather than a weapon the hero holds, so its hero has to
    // be set by hand.
    aim_->hero = &hero();
  }

  game::Monster* Aim(bool requireLineOfSight) {
    return aim_->GetClosestMonster(HeroAt(), requireLineOfSight);
  }

  // A monster hanging in the air at (dx, dy) from the hero.
  game::Monster* Floating(float dx, float dy) {
    game::Monster* monster = PlaceMonster(dx, 10);
    engine::Vector3 at = HeroAt();
    monster->transform()->SetPosition({at.x + dx, at.y + dy, 0.0f});
    // Without gravity the monster keeps its height through the steps that follow; a fall would
    // change the very value the pick depends on.
    monster->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    return monster;
  }

  // A block standing between the hero and a point dx ahead.
  void WallAt(float dx) {
    engine::GameObject* go = engine::GameObject::Create("Wall");
    go->SetTag(game::tags::kBlock);
    go->transform()->SetPosition(HeroAt() + engine::Vector3{dx, 0.0f, 0.0f});
    // The block is 0.5 wide and centred on the point, so a wall at 3 spans 2.75 to 3.25 ahead and
    // half a unit above and below the hero's position.
    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 1.0f});
  }

  game::WeaponWithAutoaim* aim_ = nullptr;
};

TEST_F(WeaponWithAutoaimTest, ThePickIsTheMonsterInFrontNearestTheHerosHeight) {
  Floating(6.0f, 3.0f);
  // At 8 ahead this one is farther away than the monster at 6, but its height differs by 0.5
  // against 3, so it wins.
  game::Monster* level = Floating(8.0f, 0.5f);
  game::Monster* behind = Floating(-3.0f, 1.0f);
  harness().Step();
  EXPECT_EQ(Aim(false), level);
  EXPECT_EQ(Aim(true), level);

  FaceLeft();
  harness().Step();
  EXPECT_EQ(Aim(false), behind) << "facing left, the right-hand monsters are behind";
}

TEST_F(WeaponWithAutoaimTest, ABlockedMonsterIsPickedOnlyWithoutLineOfSight) {
  game::Monster* blocked = Floating(6.0f, 0.0f);
  WallAt(3.0f);
  harness().Step();
  EXPECT_EQ(Aim(false), blocked);
  EXPECT_EQ(Aim(true), nullptr);

  game::Monster* clear = Floating(4.0f, 3.0f);
  // Two units ahead is short of the wall's near side at 2.75, so nothing stands between. The
  // blocked monster is level with the hero and would win on height, which shows that it is passed
  // over without ending the search.
  clear->transform()->SetPosition(HeroAt() + engine::Vector3{2.0f, 3.0f, 0.0f});
  harness().Step();
  EXPECT_EQ(Aim(true), clear) << "farther from the hero's height but in the clear";
}

TEST_F(WeaponWithAutoaimTest, NothingIsAimedAtInACutsceneOrAnEmptyView) {
  EXPECT_EQ(Aim(false), nullptr);
  // A monster is put in view first, so that the second null comes from the cutscene and not from
  // an empty scene.
  Floating(5.0f, 0.0f);
  harness().Step();
  hero().cutsceneController = hero().gameObject()->AddComponent<game::CutsceneController>();
  EXPECT_EQ(Aim(false), nullptr);
}

TEST_F(WeaponWithAutoaimTest, BossBodiesAreAimedAtTheSameWay) {
  engine::GameObject* bossObject = engine::GameObject::Create("Boss");
  auto* boss = bossObject->AddComponent<game::Boss>();
  game::BossBody* bodies[2] = {};
  // Both bodies stand 5 ahead and differ only in height, so the second, at 0.5, must be the pick.
  const float heights[2] = {2.5f, 0.5f};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* part = engine::GameObject::Create("Body", bossObject);
    part->SetTag(game::tags::kBossBody);
    part->SetLayer(game::layers::kBossBodies);
    part->transform()->SetPosition(HeroAt() + engine::Vector3{5.0f, heights[i], 0.0f});
    part->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    bodies[i] = part->AddComponent<game::BossBody>();
    bodies[i]->boss = boss;
  }
  harness().Step();
  EXPECT_EQ(aim_->GetClosestBossBody(HeroAt(), true), bodies[1]);
}

TEST_F(WeaponWithAutoaimTest, AimingAtAnyNeckSegmentOfAHydraAnswersItsHead) {
  engine::GameObject* hydraObject = engine::GameObject::Create("Hydra");
  auto* hydra = hydraObject->AddComponent<game::Hydra>();
  game::HydraBody* parts[3] = {};
  // The neck rises away from the hero's height; the head is highest.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* part = engine::GameObject::Create(i == 2 ? "Head" : "Neck", hydraObject);
    part->SetTag(game::tags::kBossBody);
    part->SetLayer(game::layers::kBossBodies);
    part->transform()->SetPosition(
        HeroAt() + engine::Vector3{4.0f + static_cast<float>(i), 1.0f + 1.5f * i, 0.0f});
    part->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    parts[i] = part->AddComponent<game::HydraBody>();
    parts[i]->boss = hydra;
  }
  // The head component goes on the object of the last segment, so the expected answer is that
  // object's HydraBody.
  hydra->head = parts[2]->gameObject()->AddComponent<game::HydraHead>();
  harness().Step();
  EXPECT_EQ(aim_->GetClosestBossBody(HeroAt(), false), parts[2]);
}

}  // namespace
