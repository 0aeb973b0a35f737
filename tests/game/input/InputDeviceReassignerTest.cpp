/*
 * Checks the in-game prompt that gives a co-op player another input device. StartCoop starts a
 * two-player game and opens the prompt for player 2; a test then presses a pad button, Space or
 * Escape and steps one frame. Each change of device has to reach the hero, the scene's record and
 * the kept record together, and game time stands still while the prompt is open.
 */
#include "game/input/InputDeviceReassigner.h"

#include <gtest/gtest.h>

#include "engine/input/InputControlType.h"
#include "engine/render/ScreenText.h"
#include "engine/testing/VirtualPad.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/GameMode.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::InputControlType;
using engine::testing::VirtualPad;
using Type = game::LocalCoopSetupInputType;

class InputDeviceReassignerTest : public gametest::GameSceneTest {
 protected:
  // A two-player game from the co-op set-up, player 2 being reassigned.
  game::Hero& StartCoop(Type secondType) {
    game::GameInfo& kept = KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
    // Index 1 is player 2. The type is set on the kept record before the scene starts, so the game
    // begins with it.
    kept.playerInputTypes[1] = secondType;
    kept_ = &kept;
    StartGameScene();
    BuildTheTown();
    // Stepped before Open, because opening the prompt sets the time scale to 0.
    harness().StepSeconds(0.5f);
    game::Hero* second = SceneRecord().heroes[1].get();
    prompt_ = UI()->inputDeviceReassigner.get();
    // The index counts from 0, so 1 is shown as "Player 2" in the prompt.
    prompt_->Open(second, 1);
    harness().Step(1);
    return *second;
  }
  game::GameInfo* kept_ = nullptr;
  game::InputDeviceReassigner* prompt_ = nullptr;
};

TEST_F(InputDeviceReassignerTest, APressedPadGoesToThePlayerAndAKeyboardPlayerBecomesAPadPlayer) {
  VirtualPad pad(harness().engine(), "Pad");
  game::Hero& second = StartCoop(Type::Keyboard);
  EXPECT_TRUE(prompt_->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the game waits";
  EXPECT_EQ(prompt_->text->text(), "Player 2: press any button on the controller you want to use.");

  pad.Press(InputControlType::Action4);
  harness().Step(1);
  EXPECT_EQ(second.inputDevice.get(), pad.device());
  // A player who had the keyboard is entered as Xbox after pressing a pad button, whatever the
  // pad's name.
  EXPECT_EQ(SceneRecord().playerInputTypes[1], Type::Xbox);
  EXPECT_EQ(kept_->playerInputTypes[1], Type::Xbox);
  EXPECT_EQ(kept_->playerJoystickKeycodes[1]->inputDevice.get(), pad.device());
  EXPECT_FALSE(prompt_->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InputDeviceReassignerTest, APlayStationPlayerStaysOneAndSpaceGivesTheKeyboard) {
  VirtualPad pad(harness().engine(), "Pad");
  game::Hero& second = StartCoop(Type::PlayStation);
  pad.Press(InputControlType::Action1);
  harness().Step(1);
  // A player who already has a pad type keeps it; only the device changes.
  EXPECT_EQ(SceneRecord().playerInputTypes[1], Type::PlayStation);
  // Let go before the prompt opens again, so that Space is the only press it gets.
  pad.Release(InputControlType::Action1);

  prompt_->Open(&second, 1);
  harness().KeyDown(32);
  harness().Step(1);
  harness().KeyUp(32);
  // A null device stands for the keyboard, here and in the kept pad record.
  EXPECT_EQ(second.inputDevice.get(), nullptr);
  EXPECT_EQ(SceneRecord().playerInputTypes[1], Type::Keyboard);
  EXPECT_EQ(kept_->playerInputTypes[1], Type::Keyboard);
  EXPECT_EQ(kept_->playerJoystickKeycodes[1]->inputDevice.get(), nullptr);

  // Escape leaves everything as it was.
  second.inputDevice = pad.device();
  prompt_->Open(&second, 1);
  harness().KeyDown(27);
  harness().Step(1);
  EXPECT_EQ(second.inputDevice.get(), pad.device());
  EXPECT_FALSE(prompt_->gameObject()->activeSelf());
}

}  // namespace
