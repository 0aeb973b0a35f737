/*
 * Checks how one input device turns submitted control values into per-frame states. Values are
 * submitted first, and BeginFrame then works out which controls are pressed, newly pressed or
 * released, and those answers hold until the next BeginFrame. Further tests cover controls a pad
 * does not have, the combined any-button control and rumble requests passed on to a driver.
 */
#include "engine/input/InputDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/Gamepads.h"

namespace {

using engine::InputControl;
using engine::InputDevice;
using T = engine::InputControlType;

class InputDeviceTest : public ::testing::Test {
 protected:
  // Plays one frame: submits the values in the order given, then starts the frame that makes them
  // visible. Calling it with no values advances a frame while each control keeps its last value.
  void Frame(std::initializer_list<std::pair<T, float>> values = {}) {
    for (auto [type, v] : values) pad.Submit(type, v);
    pad.BeginFrame();
  }
  InputDevice pad{"Pad", engine::Gamepads::StandardControls()};
};

struct StickCase {
  float x;
  float y;
  float threshold;
  bool left, right, up, down;
};

TEST_F(InputDeviceTest, StickDirectionsCountAsPressedPastTheirThreshold) {
  const StickCase cases[] = {
      {-0.3f, 0.0f, 0.5f, false, false, false, false},
      {-0.3f, 0.0f, 0.15f, true, false, false, false},
      {0.6f, 0.0f, 0.5f, false, true, false, false},
      {0.5f, 0.0f, 0.5f, false, false, false, false},  // at the threshold is not past it
      {0.0f, 0.9f, 0.5f, false, false, true, false},
      {0.7f, -0.7f, 0.5f, false, true, false, true},
  };
  // The same pad serves all cases, so each one sets the four thresholds and both axes again and
  // nothing carries over from the case before.
  for (const StickCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " @" << c.threshold);
    for (T t : {T::LeftStickLeft, T::LeftStickRight, T::LeftStickUp, T::LeftStickDown}) {
      // Thresholds are set ahead of Frame because a new threshold is only applied when the next
      // frame begins.
      pad.GetControl(t).SetStateThreshold(c.threshold);
    }
    Frame({{T::LeftStickX, c.x}, {T::LeftStickY, c.y}});
    EXPECT_EQ(pad.GetControl(T::LeftStickLeft).IsPressed(), c.left);
    EXPECT_EQ(pad.GetControl(T::LeftStickRight).IsPressed(), c.right);
    EXPECT_EQ(pad.GetControl(T::LeftStickUp).IsPressed(), c.up);
    EXPECT_EQ(pad.GetControl(T::LeftStickDown).IsPressed(), c.down);
    // A direction reads only its own half of the axis: x at -0.3 gives left a value of 0.3, while
    // x at 0.6 gives it 0.
    EXPECT_FLOAT_EQ(pad.GetControl(T::LeftStickLeft).Value(), std::max(0.0f, -c.x));
  }
}

TEST_F(InputDeviceTest, ALoweredThresholdPressesAHeldStickAtTheNextFrame) {
  Frame({{T::LeftStickX, -0.3f}});
  InputControl& left = pad.GetControl(T::LeftStickLeft);
  EXPECT_FALSE(left.IsPressed());
  left.SetStateThreshold(0.15f);
  EXPECT_FALSE(left.IsPressed());  // states hold still for the frame
  // Nothing new is submitted; the held -0.3 is compared again, now with 0.15, and that counts as a
  // fresh press.
  Frame();
  EXPECT_TRUE(left.WasPressed());
  EXPECT_TRUE(left.IsPressed());
  Frame();
  EXPECT_FALSE(left.WasPressed());
  EXPECT_TRUE(left.IsPressed());
}

TEST_F(InputDeviceTest, ATriggerIsPressedHeldAndReleasedOnceEach) {
  InputControl& rt = pad.GetControl(T::RightTrigger);
  Frame({{T::RightTrigger, 0.4f}});
  EXPECT_FALSE(rt.IsPressed());
  Frame({{T::RightTrigger, 0.8f}});
  EXPECT_TRUE(rt.WasPressed());
  EXPECT_TRUE(rt.IsPressed());
  // Moving from 0.8 to 0.9 stays past the threshold, so the trigger is still held but not pressed
  // again.
  Frame({{T::RightTrigger, 0.9f}});
  EXPECT_FALSE(rt.WasPressed());
  EXPECT_TRUE(rt.IsPressed());
  Frame({{T::RightTrigger, 0.0f}});
  EXPECT_TRUE(rt.WasReleased());
  EXPECT_FALSE(rt.IsPressed());
  Frame();
  EXPECT_FALSE(rt.WasReleased());
}

TEST_F(InputDeviceTest, ValueIsHeldToRangeAndRawValueIsAsReported) {
  // All three values are out of range. The trigger and the button are limited to 0 through 1 and
  // the stick axis to -1 through 1, so an axis at -2 also gives its left direction a full 1.
  Frame({{T::LeftTrigger, 1.4f}, {T::RightStickX, -2.0f}, {T::Action1, -1.0f}});
  EXPECT_FLOAT_EQ(pad.GetControl(T::LeftTrigger).Value(), 1.0f);
  EXPECT_FLOAT_EQ(pad.GetControl(T::LeftTrigger).RawValue(), 1.4f);
  EXPECT_FLOAT_EQ(pad.GetControl(T::RightStickX).Value(), -1.0f);
  EXPECT_FLOAT_EQ(pad.GetControl(T::RightStickLeft).Value(), 1.0f);
  EXPECT_FLOAT_EQ(pad.GetControl(T::Action1).Value(), 0.0f);
}

TEST_F(InputDeviceTest, SettingOneStickDirectionMovesOnlyItsHalfOfTheAxis) {
  // Directions and axes share one state: left at 1 is stored as x at -1.
  Frame({{T::LeftStickLeft, 1.0f}});
  EXPECT_FLOAT_EQ(pad.GetControl(T::LeftStickX).Value(), -1.0f);
  EXPECT_TRUE(pad.GetControl(T::LeftStickLeft).IsPressed());
  // Releasing the other half leaves the stick where it is.
  Frame({{T::LeftStickRight, 0.0f}});
  EXPECT_TRUE(pad.GetControl(T::LeftStickLeft).IsPressed());
  Frame({{T::LeftStickLeft, 0.0f}});
  EXPECT_TRUE(pad.GetControl(T::LeftStickLeft).WasReleased());
  EXPECT_FLOAT_EQ(pad.GetControl(T::LeftStickX).Value(), 0.0f);
}

TEST_F(InputDeviceTest, APressAndReleaseBeforeOneFrameShowBoth) {
  // Both changes come before a single frame, so the final value alone would hide the press. The
  // control must report the press and the release together while reading as up.
  Frame({{T::Action2, 1.0f}, {T::Action2, 0.0f}});
  EXPECT_TRUE(pad.GetControl(T::Action2).WasPressed());
  EXPECT_TRUE(pad.GetControl(T::Action2).WasReleased());
  EXPECT_FALSE(pad.GetControl(T::Action2).IsPressed());
}

TEST(InputDevicePresenceTest, AMissingControlIsAbsentAndReadsReleased) {
  // View and Back are separate controls, so having one does not imply the other. The any-button
  // control exists although the list does not name it.
  InputDevice pad("Odd pad", {T::View, T::Action2, T::DPadUp});
  EXPECT_TRUE(pad.HasControl(T::View));
  EXPECT_FALSE(pad.HasControl(T::Back));
  EXPECT_FALSE(pad.HasControl(T::Action1));
  EXPECT_FALSE(pad.HasControl(T::RightBumper));
  EXPECT_TRUE(pad.HasControl(T::AnyButton));
  // A value for a control the pad does not have is dropped, so a game may submit or read it
  // without checking first.
  pad.Submit(T::Action1, 1.0f);
  pad.Submit(T::View, 1.0f);
  pad.BeginFrame();
  EXPECT_FALSE(pad.GetControl(T::Action1).IsPressed());
  EXPECT_FALSE(pad.GetControl(T::Action1).WasPressed());
  EXPECT_TRUE(pad.GetControl(T::View).WasPressed());
  EXPECT_FALSE(pad.GetControl(T::None).IsPressed());
  // A type outside the enum's range is answered with a released control too, just like None.
  EXPECT_FALSE(pad.GetControl(static_cast<T>(-4)).IsPressed());
}

TEST(InputDevicePresenceTest, AnyPartOfAStickBringsTheWholeStick) {
  // Naming a single direction brings both axes and the other directions of that stick, but neither
  // its button nor the other stick.
  InputDevice pad("Stick only", {T::LeftStickUp});
  for (T t : {T::LeftStickX, T::LeftStickY, T::LeftStickLeft, T::LeftStickDown}) {
    EXPECT_TRUE(pad.HasControl(t));
  }
  EXPECT_FALSE(pad.HasControl(T::LeftStickButton));
  EXPECT_FALSE(pad.HasControl(T::RightStickX));
}

TEST_F(InputDeviceTest, AnyButtonSeesEveryButtonButNotTheSticks) {
  InputControl& any = pad.AnyButton();
  Frame({{T::LeftStickX, 1.0f}});
  EXPECT_FALSE(any.IsPressed());
  EXPECT_TRUE(pad.WasUsedThisFrame());  // a stick past its threshold still counts as use

  Frame({{T::Action1, 1.0f}});
  EXPECT_TRUE(any.WasPressed());
  // A second button going down while the first is held counts as a press again.
  Frame({{T::LeftTrigger, 1.0f}});
  EXPECT_TRUE(any.WasPressed());
  Frame({{T::Action1, 0.0f}});
  // One of two held buttons going up is not a release; that is reported only when the last one
  // goes up.
  EXPECT_FALSE(any.WasReleased());
  EXPECT_TRUE(any.IsPressed());
  Frame({{T::LeftTrigger, 0.0f}});
  EXPECT_TRUE(any.WasReleased());
  EXPECT_FALSE(any.IsPressed());
}

class RecordingDriver : public engine::InputDeviceDriver {
 public:
  explicit RecordingDriver(std::vector<float>& log) : log_(log) {}
  void Rumble(float intensity) override { log_.push_back(intensity); }

 private:
  // Refers to the caller's list, which must therefore outlive the driver. In the test below the
  // list is declared before the pad that owns the driver, so it is destroyed after it.
  std::vector<float>& log_;
};

TEST(InputDeviceRumbleTest, IntensityIsClampedAndOnlyChangesReachThePad) {
  std::vector<float> sent;
  InputDevice pad("Pad", {T::Action1}, std::make_unique<RecordingDriver>(sent));
  // Order matters: each expected value differs from the one before, so each request must reach the
  // driver. NaN is treated as 0.
  const std::pair<float, float> cases[] = {
      {0.4f, 0.4f},
      {1.7f, 1.0f},
      {-0.5f, 0.0f},
      {0.8f, 0.8f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (auto [asked, expected] : cases) {
    pad.Vibrate(asked);
    EXPECT_FLOAT_EQ(pad.vibration(), expected) << asked;
  }
  // The NaN request already left the intensity at 0, so this adds no sixth entry to either list.
  pad.Vibrate(0.0f);  // no change
  EXPECT_EQ(sent, (std::vector<float>{0.4f, 1.0f, 0.0f, 0.8f, 0.0f}));
  EXPECT_EQ(pad.vibrationChanges(), sent);
}

}  // namespace
