/*
 * Walks one hero from the town through two exits, then uses the pads to travel home and back
 * again. The hero is placed on a pad by writing his position, the physics steps bring about the
 * touch, and the outcome is read from the WaypointManager, the prompt text and the level creator's
 * current container. The order matters: the forest pad becomes pad B only by being stood on, and
 * without that link the E key would have no trip to make.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "game/core/Tags.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/Waypoint.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/InteractionText.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeyE = 101;

// A fresh run on seed 1: the town, room 1 (no pad on a fresh run) and room 2, a forest room
// with its pad.
class WaypointRoomsTest : public gametest::GameSceneTest {
 protected:
  // The tag search covers the whole scene, so a pad counts only if it is active and sits under the
  // current container. Null means that the room has no such pad, which is the expected answer in
  // room 1.
  game::Waypoint* PadOfCurrentRoom(game::LevelCreator& lc) {
    for (engine::GameObject* go :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kWaypoint)) {
      if (go->activeInHierarchy() &&
          go->transform()->IsChildOf(lc.currentLevelContainer->transform())) {
        return go->GetComponent<game::Waypoint>();
      }
    }
    return nullptr;
  }

  void StandOn(const game::Waypoint& pad) {
    game::Hero* hero = Hero1();
    const engine::Vector3 at = pad.transform()->position();
    hero->transform()->SetPosition(at);
    // The body is moved together with the transform so that the two agree before physics runs.
    if (hero->thisRigidbody2D) hero->thisRigidbody2D->SetPosition({at.x, at.y});
    harness().Step(3);
  }

  std::string Prompt() {
    game::InteractionText* box = Hero1()->interactionText.get();
    return box && box->gameObject()->activeSelf() && box->thisGuiText ? box->thisGuiText->text()
                                                                      : "";
  }

  // Presses E on the pad and waits out the swirl, the black fade and the room's reveal.
  void Teleport(game::LevelCreator& lc) {
    harness().TapKey(kKeyE);
    // The loop can end at i = 61 at the earliest, after 62 steps, so an idle state seen just after
    // the key press is not taken for an arrival. After 600 steps it gives up, and the caller's
    // checks then report the failure.
    for (int i = 0; i < 600; ++i) {
      harness().Step(1);
      if (lc.state == game::LevelCreatorState::Idle && !Hero1()->isWaypointing && i > 60) break;
    }
    harness().StepSeconds(0.6f);
  }
};

TEST_F(WaypointRoomsTest, AHeroOnARoomsPadIsCarriedThereFromTheTownAndBack) {
  StartGameScene();
  game::LevelCreator& lc = BuildTheTown();
  game::WaypointManager& pads = *UI()->waypointManager;
  // Kept now because currentLevelContainer changes with each exit taken.
  engine::GameObject* town = lc.currentLevelContainer.get();
  ASSERT_TRUE(pads.waypointA) << "the town's pad is pad A";
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
  EXPECT_EQ(PadOfCurrentRoom(lc), nullptr) << "room 1 of a fresh run has no pad";
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
  engine::GameObject* room2 = lc.currentLevelContainer.get();
  ASSERT_EQ(room2->GetComponent<game::LevelCreatorRoom>()->prefab,
            game::LevelCreatorRoomPrefab::Forest);
  EXPECT_TRUE(room2->GetComponent<game::LevelCreatorRoom>()->hasAWaypoint);
  game::Waypoint* pad = PadOfCurrentRoom(lc);
  ASSERT_NE(pad, nullptr) << "a forest room holds a pad";

  StandOn(*pad);
  EXPECT_EQ(pads.waypointB.get(), pad) << "standing on it links it";
  EXPECT_EQ(pads.roomB->gameObject(), room2);
  EXPECT_NE(Prompt().find("Use the waypoint"), std::string::npos) << Prompt();

  // Home by this pad, then back by the town's.
  Teleport(lc);
  EXPECT_EQ(lc.currentLevelContainer.get(), town);
  StandOn(*pads.waypointA);
  EXPECT_NE(Prompt().find("Use the waypoint"), std::string::npos) << Prompt();
  Teleport(lc);
  EXPECT_EQ(lc.currentLevelContainer.get(), room2);
  // Only x is compared, with one unit of slack, since the hero need not land on the pad's exact
  // centre.
  EXPECT_NEAR(Hero1()->transform()->position().x, pad->transform()->position().x, 1.0f);
}

}  // namespace
