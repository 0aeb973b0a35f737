/*
 * Plays a two-player game on two virtual pads and follows what happens when one is unplugged and
 * later replaced. The fixture puts both pads in the game record before the scene starts, and the
 * test then compares each hero's device with the pad expected. Walking distances show whether a
 * pad really moves its hero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/InputControlType.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/InputDeviceReassigner.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::InputControlType;
using engine::testing::VirtualPad;
using game::LocalCoopSetupInputType;

// Two pad players in the town, each hero on the pad its record names.
class CoopPadsTest : public gametest::GameSceneTest {
 protected:
  // The record has to be filled before the scene starts, because the heroes are expected to hold
  // their pads from the outset.
  void SetUp() override {
    game::GameInfo& record = KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
    record.playerInputTypes = {LocalCoopSetupInputType::Xbox, LocalCoopSetupInputType::Xbox};
    record.playerJoystickKeycodes[0]->inputDevice = pad1_.device();
    record.playerJoystickKeycodes[1]->inputDevice = pad2_->device();
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(0.5f);
  }
  // Returns the signed distance walked along x in 0.4 seconds plus two steps. The stick is centred
  // before measuring, so the next walk starts without leftover input.
  float Walk(VirtualPad& pad, game::Hero& hero, float stick) {
    const float start = hero.transform()->position().x;
    pad.SetLeftStick({stick, 0.0f});
    harness().StepSeconds(0.4f);
    pad.SetLeftStick({0.0f, 0.0f});
    harness().Step(2);
    return hero.transform()->position().x - start;
  }

  // The pads are members so that they exist before SetUp puts their devices in the record.
  VirtualPad pad1_{harness().engine(), "Pad One"};
  std::unique_ptr<VirtualPad> pad2_ = std::make_unique<VirtualPad>(harness().engine(), "Pad Two");
};

TEST_F(CoopPadsTest, UnpluggingAPadMidRunLeavesItsHeroStillAndTheOtherPlaying) {
  game::Hero& hero1 = *SceneRecord().heroes[0];
  game::Hero& hero2 = *SceneRecord().heroes[1];
  ASSERT_EQ(hero1.inputDevice.get(), pad1_.device());
  ASSERT_EQ(hero2.inputDevice.get(), pad2_->device());
  EXPECT_GT(Walk(*pad2_, hero2, 1.0f), 0.3f);
  EXPECT_GT(Walk(pad1_, hero1, 1.0f), 0.3f);

  // Hero 1's pad is unplugged: hero 1 stands, hero 2 plays on.
  pad1_.Detach();
  harness().StepSeconds(1.0f);
  EXPECT_EQ(hero1.inputDevice.get(), nullptr);
  EXPECT_EQ(SceneRecord().playerJoystickKeycodes[0]->inputDevice.get(), nullptr);
  EXPECT_TRUE(hero1.isAlive);
  // Taken after the second of settling, so only drift during hero 2's walk counts.
  const float still = hero1.transform()->position().x;
  EXPECT_GT(Walk(*pad2_, hero2, 1.0f), 0.3f);
  EXPECT_NEAR(hero1.transform()->position().x, still, 0.05f);

  // A new pad, chosen through the reassigner, is written back into both records.
  VirtualPad pad3(harness().engine(), "Pad Three");
  UI()->inputDeviceReassigner->Open(&hero1, 0);
  harness().Step(1);
  // The reassigner is already open when the button goes down, so this press is what picks the new
  // pad for hero 1.
  pad3.Press(InputControlType::Action1);
  harness().Step(2);
  pad3.Release(InputControlType::Action1);
  harness().Step(2);
  EXPECT_EQ(hero1.inputDevice.get(), pad3.device());
  const game::GameInfo* kept = harness().Find("/NewGameInfo")->GetComponent<game::GameInfo>();
  EXPECT_EQ(kept->playerJoystickKeycodes[0]->inputDevice.get(), pad3.device());
  EXPECT_GT(Walk(pad3, hero1, 1.0f), 0.3f);
}

}  // namespace
