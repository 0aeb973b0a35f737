/*
 * Checks how the engine keeps its list of attached pads and picks the active one. Virtual pads
 * attach themselves to the harness engine, their presses take effect when a frame is stepped, and
 * InputManager is then asked which device is active. Detaching works at once, without waiting for
 * a frame, and shifts the remaining indices.
 */
#include "engine/input/InputManager.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/testing/VirtualPad.h"

namespace {

using engine::InputDevice;
using engine::InputManager;
using engine::testing::VirtualPad;
using T = engine::InputControlType;

class InputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  engine::testing::Harness h;
};

TEST_F(InputManagerTest, WithoutPadsThereIsNoActiveDevice) {
  h.Step();
  EXPECT_EQ(InputManager::ActiveDevice(), nullptr);
  EXPECT_TRUE(InputManager::Devices().empty());
  EXPECT_TRUE(engine::Input::GetJoystickNames().empty());
}

TEST_F(InputManagerTest, TheActiveDeviceIsTheFirstAttachedUntilAnotherIsUsed) {
  VirtualPad first(h.engine(), "First");
  VirtualPad second(h.engine(), "Second");
  h.Step();
  // Neither pad has been used yet, so the one attached first is active.
  EXPECT_EQ(InputManager::ActiveDevice(), first.device());
  EXPECT_EQ(InputManager::DeviceCount(), 2);
  EXPECT_EQ(second.device()->index(), 1);
  EXPECT_EQ(engine::Input::GetJoystickNames(), (std::vector<std::string>{"First", "Second"}));

  second.Press(T::DPadDown);
  h.Step();
  EXPECT_EQ(InputManager::ActiveDevice(), second.device());
  // Holding is not using: the pad last pressed stays active.
  first.SetLeftStick({0.2f, 0.0f});
  h.Step(3);
  EXPECT_EQ(InputManager::ActiveDevice(), second.device());
  // The earlier 0.2 was too small to count as use, but 0.9 is past the stick's threshold and takes
  // the active place from the second pad.
  first.SetLeftStick({0.9f, 0.0f});
  h.Step();
  EXPECT_EQ(InputManager::ActiveDevice(), first.device());
}

TEST_F(InputManagerTest, DetachingDestroysThePadAndTheActiveOneFallsBack) {
  VirtualPad first(h.engine(), "First");
  VirtualPad second(h.engine(), "Second");
  second.Press(T::Action1);
  h.Step();
  // The reference turns false once the device is destroyed, so the check below does not touch a
  // dead object.
  engine::Ref<InputDevice> held = second.device();
  second.Detach();
  EXPECT_FALSE(held);
  EXPECT_FALSE(second.attached());
  // No frame runs between the detach and this check, so the fallback must happen inside the detach
  // itself.
  EXPECT_EQ(InputManager::ActiveDevice(), first.device());
  first.Detach();
  EXPECT_EQ(InputManager::ActiveDevice(), nullptr);
  // Pressing a pad that is gone does nothing.
  second.Press(T::Action2);
  h.Step();
  EXPECT_EQ(InputManager::DeviceCount(), 0);
}

TEST_F(InputManagerTest, IndicesCloseUpAfterADetach) {
  VirtualPad a(h.engine(), "A");
  VirtualPad b(h.engine(), "B");
  VirtualPad c(h.engine(), "C");
  b.Detach();
  // C was attached third at index 2 and moves down to 1 when B leaves.
  EXPECT_EQ(c.device()->index(), 1);
  EXPECT_EQ(InputManager::Devices()[1], c.device());
}

TEST_F(InputManagerTest, PadStatesAreBuiltAtTheStartOfTheFrame) {
  VirtualPad pad(h.engine(), "Pad");
  pad.Press(T::Action3);
  // The reference is taken once and read over several frames, because the control's state changes
  // in place.
  const engine::InputControl& x = pad.device()->GetControl(T::Action3);
  EXPECT_FALSE(x.IsPressed());
  h.Step();
  EXPECT_TRUE(x.WasPressed());
  h.Step();
  EXPECT_FALSE(x.WasPressed());
  EXPECT_TRUE(x.IsPressed());
}

TEST_F(InputManagerTest, ResettingTheInputAxesLeavesPadsReadable) {
  VirtualPad pad(h.engine(), "Pad");
  pad.Press(T::DPadLeft);
  h.engine().input().KeyDown('a');
  h.Step();
  // The key and the pad button went down in the same frame, yet the reset clears only the key.
  engine::Input::ResetInputAxes();
  EXPECT_FALSE(engine::Input::GetKey('a'));
  EXPECT_TRUE(pad.device()->GetControl(T::DPadLeft).WasPressed());
}

TEST_F(InputManagerTest, APadWithoutSomeControlsStillWorksWithTheOnesItHas) {
  // The list leaves out Action1 and RightBumper, so the presses of those two below reach nothing,
  // not even the any-button control.
  VirtualPad pad(h.engine(), "No A, no RB", {T::Action2, T::Action3, T::View, T::LeftBumper});
  pad.Press(T::Action1);
  pad.Press(T::RightBumper);
  h.Step();
  EXPECT_FALSE(InputManager::ActiveDevice()->GetControl(T::Action1).WasPressed());
  EXPECT_FALSE(pad.device()->AnyButton().IsPressed());
  pad.Press(T::View);
  h.Step();
  EXPECT_TRUE(pad.device()->AnyButton().WasPressed());
  EXPECT_FALSE(pad.device()->HasControl(T::Back));
}

TEST_F(InputManagerTest, AVirtualPadRecordsTheGamesRumble) {
  VirtualPad pad(h.engine(), "Pad");
  // The only attached pad is active without having been used. The request of 1.5 is limited to 1
  // before it is recorded.
  InputManager::ActiveDevice()->Vibrate(1.5f);
  EXPECT_FLOAT_EQ(pad.vibration(), 1.0f);
}

}  // namespace
