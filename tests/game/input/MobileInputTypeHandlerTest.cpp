#include "game/input/MobileInputTypeHandler.h"

#include <gtest/gtest.h>

#include "engine/input/InputControlType.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/testing/VirtualPad.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/input/ControllerWasConnectedThisFrame.h"
#include "game/input/EditControls.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MobileInputType.h"
#include "game/items/Shield.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "tests/game/input/TouchFixture.h"

namespace {

using engine::InputControlType;
using engine::TouchPhase;
using game::LocalCoopSetupInputType;
using game::MobileInputType;

class MobileInputTypeHandlerTest : public gametest::TouchTest {
 protected:
  engine::GameObject* TouchHud() {
    return game::MobileInputTypeHandler::Find()->mobileStuffContainer.get();
  }
  LocalCoopSetupInputType PlayerOneType() { return SceneRecord().playerInputTypes.at(0); }
};

TEST_F(MobileInputTypeHandlerTest, ADesktopPlaysOnKeysUntilTheFirstTouchBringsUpTheTouchHud) {
  StartGameScene();
  BuildTheTown();
  game::Hero& hero = *Hero1();
  EXPECT_FALSE(hero.mobileButtonArea) << "the hero starts without touch controls";
  EXPECT_EQ(hero.mobileInputType, MobileInputType::None);
  EXPECT_FALSE(TouchHud()->activeSelf());
  // Keys and a frame without input change nothing.
  harness().TapKey(engine::KeyCode::Space);
  harness().Step(3);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::None);

  Touch(1, TouchPhase::Began, {0.9f, 0.2f});
  harness().Step(1);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Touch);
  EXPECT_TRUE(hero.mobileButtonArea);
  EXPECT_TRUE(hero.mobileMovementArea);
  EXPECT_TRUE(TouchHud()->activeSelf());
  EXPECT_TRUE(harness().LogContains("Activating touchscreen."));
  // The menu gains the touch rows, the layout editor's among them.
  int editorRows = 0;
  for (const auto& row : hero.ui->massiveGui->inputOptionsCat->items) {
    editorRows += row->action == game::MassiveGuiPanelItemAction::RepositionMobileButtons ? 1 : 0;
  }
  EXPECT_EQ(editorRows, 1);
  // The finger that switched the controls on is read as a jump in the next frame.
  harness().Step(1);
  EXPECT_TRUE(hero.mobileButtonArea->jumpDown);
  EXPECT_EQ(PlayerOneType(), LocalCoopSetupInputType::Keyboard);
}

TEST_F(MobileInputTypeHandlerTest, OnATouchDeviceOnlySpaceGivesTheGameBackToTheKeyboard) {
  game::Hero& hero = StartTouchPlay();
  harness().engine().input().SetTouchSupported(true);
  // The left arrow attacks, but on a touch device it does not take over.
  harness().TapKey(engine::KeyCode::LeftArrow);
  harness().Step(2);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Touch);
  harness().TapKey(engine::KeyCode::Space);
  harness().Step(2);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Keyboard);
  EXPECT_FALSE(hero.mobileButtonArea);
  EXPECT_FALSE(TouchHud()->activeSelf());
  EXPECT_TRUE(harness().LogContains("Activating keyboard."));
}

TEST_F(MobileInputTypeHandlerTest, APadSwitchesOnlyWithARightBumperAndATouchWinsTheSameFrame) {
  engine::testing::VirtualPad plain(harness().engine(), "Plain Pad",
                                    {InputControlType::Action1, InputControlType::Action2});
  game::Hero& hero = StartTouchPlay();
  hero.inputDevice = plain.device();
  plain.Press(InputControlType::Action1);
  harness().Step(2);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Touch) << "a pad without a right bumper";
  plain.Release(InputControlType::Action1);
  plain.Detach();
  harness().Step(1);

  engine::testing::VirtualPad pad(harness().engine(), "Wireless Controller");
  hero.inputDevice = pad.device();
  // A touch and a pad button in one frame: the touch wins.
  pad.Press(InputControlType::Action1);
  Touch(3, TouchPhase::Began, {0.3f, 0.3f});
  harness().Step(1);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Touch);
  Touch(3, TouchPhase::Ended, {0.3f, 0.3f});
  pad.Release(InputControlType::Action1);
  harness().Step(2);

  // Raise the touch shield, then let the pad take over: the HUD goes, the toggle is off.
  Touch(4, TouchPhase::Began, {0.9f, 0.6f});
  harness().Step(1);
  Touch(4, TouchPhase::Ended, {0.9f, 0.6f});
  harness().Step(1);
  game::MobileButtonArea* area = hero.mobileButtonArea.get();
  ASSERT_TRUE(area && area->shield);
  hero.ui->weaponWheel->mobileShowWheel = true;
  pad.Press(InputControlType::Action1);
  harness().Step(1);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Controller);
  EXPECT_EQ(PlayerOneType(), LocalCoopSetupInputType::Xbox);
  EXPECT_FALSE(area->shield);
  EXPECT_FALSE(hero.ui->weaponWheel->mobileShowWheel);
  EXPECT_FALSE(TouchHud()->activeSelf());
  EXPECT_FALSE(hero.mobileButtonArea);
  pad.Release(InputControlType::Action1);
  harness().Step(2);
  EXPECT_EQ(PlayerOneType(), LocalCoopSetupInputType::Xbox) << "a quiet frame keeps the type";

  // The first touch brings the HUD back.
  Touch(5, TouchPhase::Began, {0.3f, 0.3f});
  harness().Step(1);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Touch);
  EXPECT_TRUE(TouchHud()->activeSelf());
  EXPECT_TRUE(hero.mobileButtonArea);
  EXPECT_EQ(PlayerOneType(), LocalCoopSetupInputType::Keyboard);
}

// The pad's button that takes the game over from the touch screen is the shield's: the
// shield ignores it for half a second, then answers it.
TEST_F(MobileInputTypeHandlerTest, ThePadThatTakesOverDoesNotRaiseTheShieldForHalfASecond) {
  engine::testing::VirtualPad pad(harness().engine(), "Wireless Controller");
  game::Hero& hero = StartTouchPlay();
  hero.inputDevice = pad.device();
  pad.Press(InputControlType::RightTrigger);
  harness().Step(1);
  ASSERT_EQ(hero.mobileInputType, MobileInputType::Controller);
  EXPECT_TRUE(game::ControllerWasConnectedThisFrame::IsTrue());
  harness().StepSeconds(0.4f);
  ASSERT_TRUE(hero.shield);
  EXPECT_FALSE(hero.shield->IsRaised()) << "the waking press is not a block";
  harness().StepSeconds(0.2f);
  EXPECT_FALSE(game::ControllerWasConnectedThisFrame::IsTrue());
  EXPECT_TRUE(hero.shield->IsRaised()) << "the held trigger blocks once the half second is over";
}

// The controls screen has no touch buttons: any touch closes it, as Escape would, and writes
// the bindings file.
TEST_F(MobileInputTypeHandlerTest, ATouchClosesTheControlsScreen) {
  game::Hero& hero = StartTouchPlay();
  game::EditControls& controls = *hero.ui->editControls;
  controls.ShowControls(&hero);
  harness().Step(2);
  ASSERT_TRUE(controls.gameObject()->activeSelf());
  Touch(7, TouchPhase::Began, {0.7f, 0.5f});
  harness().Step(2);
  EXPECT_FALSE(controls.gameObject()->activeSelf());
  EXPECT_FALSE(controls.userTouchedTheScreen);
  Touch(7, TouchPhase::Ended, {0.7f, 0.5f});
  harness().Step(1);
}

TEST_F(MobileInputTypeHandlerTest, TheKeyboardProbeDoesNotSpendTheAttackRateLimit) {
  game::Hero& hero = StartTouchPlay();
  harness().engine().input().SetTouchSupported(true);
  const float before = hero.timeLastAttacked;
  // The attack key is probed but, on a touch device, neither switches nor attacks.
  harness().TapKey(engine::KeyCode::LeftArrow);
  harness().Step(3);
  EXPECT_EQ(hero.mobileInputType, MobileInputType::Touch);
  EXPECT_EQ(hero.timeLastAttacked, before);
}

}  // namespace
