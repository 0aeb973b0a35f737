// The draw list of the real game, frame by frame: each frame's list is built from the last
// frame's, and must be, to the last bit, the list built from nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderWorld.h"
#include "engine/testing/DrawListRecord.h"
#include "game/devtools/DevConsole.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kWalkRightKey = 'd';
constexpr int kWalkLeftKey = 'a';
constexpr int kAttackKey = engine::KeyCode::LeftArrow;

class RoomDrawListTest : public gametest::GameSceneTest {
 protected:
  // Runs a frame and tells where its list and the list built from nothing first differ.
  std::string StepAndCompare() {
    harness().Step(1);
    engine::RenderWorld& render = harness().engine().render();
    const std::vector<std::string> kept = engine::testing::RecordDrawList(render.drawList());
    return engine::testing::FirstDifference(
        kept, engine::testing::RecordDrawList(render.DrawListAfresh()));
  }
};

// The party walks to and fro swinging the axe while monsters come, fight and die, in the town
// and then in the rooms after it, fades and builds included: sprites move, turn, flip, fade,
// appear and vanish, and the camera travels.
TEST_F(RoomDrawListTest, EveryFrameOfRealRoomsDrawsTheListBuiltFromNothing) {
  StartGameScene();
  game::LevelCreator& lc = BuildTheTown();
  ASSERT_FALSE(lc.roomsCreated.empty());
  for (int room = 0; room < 3; ++room) {
    for (int frame = 0; frame < 240; ++frame) {
      if (frame == 10) {
        ASSERT_TRUE(UI()->devConsole->RunCommand("spawn ogre"));
      }
      if (frame == 200) {
        ASSERT_TRUE(UI()->devConsole->RunCommand("slay all monsters"));
      }
      // Forty-five frames each way, and a swing now and then.
      const bool right = frame / 45 % 2 == 0;
      if (frame % 45 == 0) {
        harness().KeyUp(right ? kWalkLeftKey : kWalkRightKey);
        harness().KeyDown(right ? kWalkRightKey : kWalkLeftKey);
      }
      if (frame % 24 == 0) harness().TapKey(kAttackKey);
      ASSERT_EQ(StepAndCompare(), "") << "room " << room << ", frame " << frame;
    }
    harness().KeyUp(kWalkRightKey);
    harness().KeyUp(kWalkLeftKey);
    // The way on: the fade, the creation delay, the build and the reveal.
    engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, true);
    ASSERT_NE(exit, nullptr);
    const engine::GameObject* leaving = lc.currentLevelContainer.get();
    Hero1()->transform()->SetPosition(exit->transform()->position() + engine::Vector3(1.5f, 0, 0));
    bool arrived = false;
    for (int frame = 0; frame < 900 && !arrived; ++frame) {
      ASSERT_EQ(StepAndCompare(), "") << "change " << room << ", frame " << frame;
      arrived = lc.currentLevelContainer.get() != leaving &&
                lc.state == game::LevelCreatorState::Idle && !lc.GetComponent<game::RoomCreator>();
    }
    ASSERT_TRUE(arrived) << "room " << room;
  }
}

}  // namespace
