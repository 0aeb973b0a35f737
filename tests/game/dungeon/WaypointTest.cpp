/*
 * Checks how the WaypointManager chooses its two linked pads. The town's pad is pad A from the
 * start, while pad B is whichever other pad a hero touched last. Touches are made by calling
 * ProcessTrigger with a collider, so the result depends on the order of the calls and not on
 * physics.
 */
#include "game/dungeon/Waypoint.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Resources.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/RoomCreator.h"
#include "game/dungeon/WaypointManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class WaypointTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    lc_ = &BuildTheTown();
    pads_ = UI()->waypointManager.get();
    ASSERT_NE(pads_, nullptr);
  }

  game::Waypoint* NewPadInANewRoom() {
    auto* room = engine::GameObject::Create("Room")->AddComponent<game::LevelCreatorRoom>();
    lc_->roomsCreated.emplace_back(room);
    // The new room stays the current one after this call. A touch that follows is therefore
    // recorded against this room, which the roomB check relies on.
    lc_->currentLevelContainer = room->gameObject();
    engine::GameObject* pad = engine::Instantiate(
        engine::Resources::Load("Prefabs/LevelCreator/Waypoint"),
        engine::Vector3(-500.0f, 0.0f, 0.0f), engine::Quaternion::identity(), room->transform());
    harness().Step(1);
    return pad->GetComponent<game::Waypoint>();
  }

  game::LevelCreator* lc_ = nullptr;
  game::WaypointManager* pads_ = nullptr;
};

TEST_F(WaypointTest, TheTownsPadIsPadA) {
  ASSERT_NE(pads_->waypointA.get(), nullptr);
  // The town is the first room created, hence the front of the list.
  EXPECT_EQ(pads_->roomA.get(), lc_->roomsCreated.front().get());
  EXPECT_EQ(pads_->waypointB.get(), nullptr);
}

TEST_F(WaypointTest, TouchingANewerPadMakesItPadB) {
  engine::Collider2D& heroBody = *Hero1()->GetComponent<engine::BoxCollider2D>();
  game::Waypoint* first = NewPadInANewRoom();
  ASSERT_NE(first, nullptr);
  first->ProcessTrigger(heroBody);
  EXPECT_EQ(pads_->waypointB.get(), first);
  EXPECT_EQ(pads_->roomB.get(), lc_->CurrentRoom());

  // The second pad takes over the link from the first, since only one pad can be pad B.
  game::Waypoint* second = NewPadInANewRoom();
  second->ProcessTrigger(heroBody);
  EXPECT_EQ(pads_->waypointB.get(), second);

  // Touching the linked pads, or a touch by anything but a hero, changes nothing.
  second->ProcessTrigger(heroBody);
  pads_->waypointA->ProcessTrigger(heroBody);
  // The rock has a collider but no Hero, so touching the unlinked first pad with it must not move
  // the link away from the second.
  engine::GameObject* rock = engine::GameObject::Create("Rock");
  first->ProcessTrigger(*rock->AddComponent<engine::BoxCollider2D>());
  EXPECT_EQ(pads_->waypointB.get(), second);
  EXPECT_NE(pads_->waypointA.get(), second);

  // The older pad, touched again, is the last one touched.
  first->ProcessTrigger(heroBody);
  EXPECT_EQ(pads_->waypointB.get(), first);
}

}  // namespace
