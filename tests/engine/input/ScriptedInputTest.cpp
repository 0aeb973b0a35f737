/*
 * Checks input scripts, JSON arrays of events keyed by frame number, from parsing and file loading
 * through to what a game reads. The fixture's tests parse a script, hand it to a harness engine
 * and step it, then read the outcome through InputManager's devices or the static Input calls.
 * Their expectations depend on exact step counts, with the first step running frame 0. The
 * remaining tests run no engine and check that bad scripts and unsuitable files are refused with a
 * message.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/testing/Harness.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using engine::InputManager;
using engine::ScriptedInput;
using T = engine::InputControlType;

// GoogleTest builds a new fixture for each test, so each one gets its own harness with an empty
// scene started. Load has to come before the first Step, because the tests count their frames from
// there.
class ScriptedPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  // Runs the script from the first frame.
  void Load(const std::string& json) {
    std::string error;
    std::optional<ScriptedInput> script = ScriptedInput::Parse(json, error);
    // A failed assertion returns from this helper only, before the empty optional would be
    // dereferenced. The calling test carries on without a script.
    ASSERT_TRUE(script) << error;
    h.engine().SetScript(std::move(*script));
  }
  // Needs an active device, so the test that uses it asserts the device count first.
  const engine::InputControl& Control(T type) {
    return InputManager::ActiveDevice()->GetControl(type);
  }
  engine::testing::Harness h;
};

TEST_F(ScriptedPadTest, PadButtonsReachAStandardVirtualPadAttachedBeforeTheFirstFrame) {
  // The release on frame 4 is listed before the press on frame 3, so events need not stand in
  // frame order.
  Load(R"([{"frame": 2, "down": "pad1:Action1"}, {"frame": 4, "up": "pad1:Action1"},
           {"frame": 3, "down": "pad1:Back"}])");
  // The script has no attach event and first uses pad1 on frame 2, yet the pad must already be
  // there after frame 0.
  h.Step();  // frame 0
  ASSERT_EQ(InputManager::DeviceCount(), 1);
  EXPECT_EQ(InputManager::ActiveDevice()->name(), "Virtual Pad 1");
  EXPECT_FALSE(Control(T::Action1).IsPressed());
  // The press falls on frame 2, the last one run here, so WasPressed still sees it. One more step
  // would leave only IsPressed to check.
  h.Step(2);  // frames 1, 2
  EXPECT_TRUE(Control(T::Action1).WasPressed());
  h.Step();  // 3
  EXPECT_TRUE(Control(T::Action1).IsPressed());
  EXPECT_TRUE(Control(T::Back).WasPressed());
  h.Step();  // 4
  EXPECT_TRUE(Control(T::Action1).WasReleased());
}

TEST_F(ScriptedPadTest, AttachedPadsHaveTheirNameAndControlsAndCanBeDetached) {
  Load(R"([{"frame": 1, "attach": "pad2", "name": "Odd pad", "controls": ["View", "LeftStickX"]},
           {"frame": 2, "axis": "pad2:LeftStickX", "value": -0.8},
           {"frame": 3, "down": "pad2:View"},
           {"frame": 5, "detach": "pad2"}])");
  h.Step();
  // An explicit attach sets the time of arrival: on frame 0 this pad is still absent.
  EXPECT_EQ(InputManager::DeviceCount(), 0);
  h.Step(3);
  ASSERT_EQ(InputManager::DeviceCount(), 1);
  engine::InputDevice* pad = InputManager::Devices()[0];
  EXPECT_EQ(pad->name(), "Odd pad");
  EXPECT_FALSE(pad->HasControl(T::Action1));
  EXPECT_FALSE(pad->HasControl(T::Back));
  // The pad was given only LeftStickX, and its value of -0.8 reads as a press of LeftStickLeft. It
  // was set on frame 2 and still holds on frame 3 without another event.
  EXPECT_TRUE(pad->GetControl(T::LeftStickLeft).IsPressed());
  EXPECT_TRUE(pad->GetControl(T::View).WasPressed());
  h.Step(2);
  EXPECT_EQ(InputManager::DeviceCount(), 0);
}

// A control the pad was attached without is only known when the run reaches it.
TEST_F(ScriptedPadTest, AControlThePadLacksIsLoggedAndSkipped) {
  Load(R"([{"frame": 0, "attach": "pad1", "controls": ["Action2"]},
           {"frame": 1, "down": "pad1:Action1"},
           {"frame": 1, "down": "pad3:Action1"},
           {"frame": 1, "down": "pad1:Action2"}])");
  h.Step(2);
  EXPECT_TRUE(h.LogContains("pad1:Action1"));
  // pad3 was used without an attach, so it came first, with the standard layout.
  ASSERT_EQ(InputManager::DeviceCount(), 2);
  EXPECT_EQ(InputManager::Devices()[0]->name(), "Virtual Pad 3");
  EXPECT_TRUE(InputManager::Devices()[0]->GetControl(T::Action1).WasPressed());
  // This press is listed last, after the event that was skipped, so it shows that the rest of the
  // frame's events still ran.
  EXPECT_TRUE(InputManager::Devices()[1]->GetControl(T::Action2).WasPressed());
}

TEST_F(ScriptedPadTest, MouseScrollAndTouchesFollowTheScript) {
  Load(R"([{"frame": 0, "mouse": [100, 200]}, {"frame": 0, "down": "Mouse0"},
           {"frame": 1, "mouse": [110, 200]}, {"frame": 1, "scroll": [0, -1]},
           {"frame": 1, "touch": 3, "phase": "Began", "position": [50, 60]},
           {"frame": 2, "touch": 3, "phase": "Ended", "position": [55, 60]}])");
  h.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  // This form of mouse position is not turned over: 200 in the script is 200 here, unlike the
  // short touches below.
  EXPECT_EQ(engine::Input::mousePosition().y, 200.0f);
  h.Step();
  // The pointer went from 100 to 110, and those 10 pixels read as 1.0 on the axis.
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, -1.0f);
  ASSERT_EQ(engine::Input::touchCount(), 1);
  // GetTouch takes a position in the list, not a finger number: finger 3 is the only touch, so it
  // is found at 0.
  EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 3);
  h.Step();
  // A touch that ends is still reported on the frame of its end, so the game can see the Ended
  // phase.
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

// The short form: measured from the top left of the 1280 x 720 screen, two fingers at once.
TEST_F(ScriptedPadTest, ShortTouchesAreTurnedOverFromTheTopLeftAndKeepTheirFingers) {
  Load(R"([{"frame": 0, "touch": 1, "down": [100, 20]},
           {"frame": 0, "touch": 2, "down": [1200, 700]},
           {"frame": 1, "touch": 1, "move": [130, 20]},
           {"frame": 2, "touch": 2, "up": [1200, 700]}])");
  h.Step();
  ASSERT_EQ(engine::Input::touchCount(), 2);
  EXPECT_TRUE(engine::Input::touchSupported());
  const engine::Touch first = engine::Input::GetTouch(0);
  EXPECT_EQ(first.fingerId, 1);
  EXPECT_EQ(first.phase, engine::TouchPhase::Began);
  // Only y is turned over: 720 - 20 = 700 for the first finger and 720 - 700 = 20 for the second.
  EXPECT_EQ(first.position, engine::Vector2(100.0f, 700.0f));
  EXPECT_EQ(engine::Input::GetTouch(1).position, engine::Vector2(1200.0f, 20.0f));
  h.Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(engine::Input::GetTouch(0).position.x, 130.0f);
  // Finger 2 has no event on frame 1, so it is held as Stationary rather than dropped.
  EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::Stationary);
  h.Step();
  EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::Ended);
  // Finger 1 moved on frame 1 but has no event on frame 2, so it falls back to Stationary while
  // the other finger ends.
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
}

TEST(ScriptedInputTest, MalformedDeviceEventsAreRefusedWithAReason) {
  const char* bad[] = {
      R"([{"frame": 1, "axis": "pad1:LeftStickX"}])",
      R"([{"frame": 1, "axis": "LeftStickX", "value": 1}])",
      R"([{"frame": 1, "mouse": [1]}])",
      R"([{"frame": 1, "scroll": "up"}])",
      R"([{"frame": 1, "touch": 1, "position": [1, 2]}])",
      R"([{"frame": 1, "touch": 1, "phase": "Pressed", "position": [1, 2]}])",
      R"([{"frame": 1, "touch": 1, "phase": "Began"}])",
      R"([{"frame": 1, "touch": 1, "down": [1]}])",
      R"([{"frame": 1, "touch": "one", "move": [1, 2]}])",
      R"([{"frame": 1, "attach": "pad1:Action1"}])",
      R"([{"frame": 1, "attach": "pad1", "controls": "Action1"}])",
      R"([{"frame": 1, "detach": 2}])",
      R"([{"frame": 1, "down": "D", "mouse": [1, 2]}])",
      R"([{"frame": 1, "down": "D"}, {"frame": 900, "up": "Pad1Jump"}])",
      // Pads and controls the game has no name for, however late the run would reach them.
      R"([{"frame": 0, "attach": "pad1", "controls": ["Action2", "Wing"]}])",
      R"([{"frame": 90000, "down": "pad1:NoSuchButton"}])",
      R"([{"frame": 1, "up": "pad1:AnyButton"}])",
      R"([{"frame": 1, "down": "padX:Action1"}])",
      R"([{"frame": 1, "axis": "pad2:Wing", "value": 1}])",
  };
  for (const char* text : bad) {
    // Declared inside the loop so that a message from an earlier script cannot satisfy the check
    // for this one.
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

// A key the game has no name for is a mistake in the script, told before the run starts
// rather than when the run reaches it.
TEST(ScriptedInputTest, AnUnknownKeyNameRefusesTheWholeScript) {
  std::string error;
  EXPECT_FALSE(ScriptedInput::Parse(
      R"([{"frame": 0, "down": "D"}, {"frame": 5000, "down": "Spcae"}])", error));
  // Events are counted from zero, so the second one in the array is reported as 1. The message
  // gives that index, not the frame.
  EXPECT_EQ(error, "input event 1: unknown key name 'Spcae'");
}

// A script is a file a person wrote: a device, a pipe or a file of any size would be read
// for ever or fill the memory before the first frame.
TEST(ScriptedInputTest, OnlyARegularFileOfASaneSizeIsLoaded) {
  const engine::testing_storage::TempFolder folder("ashcrondel-script-test");
  const std::filesystem::path dir = folder.path();
  const std::string fifo = (dir / "fifo").string();
  // Opening a pipe for reading normally blocks until a writer appears, and none does here.
  // LoadFile must therefore refuse it without waiting, or this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = (dir / "big.json").string();
  std::ofstream{big}.close();
  // resize_file needs an existing file, hence the empty one made above. It sets the length without
  // the test writing that many bytes, and one byte over the limit is the smallest size to be
  // refused.
  std::filesystem::resize_file(big, ScriptedInput::kLargestScriptBytes + 1);
  const std::string good = (dir / "good.json").string();
  std::ofstream(good) << R"([{"frame": 0, "down": "D"}])";
  struct Case {
    std::string path;
    const char* mentions;  // empty: the script loads
  };
  const Case cases[] = {
      {"/dev/zero", "is not a regular file"},
      {fifo, "is not a regular file"},
      {dir.string(), "is not a regular file"},
      {big, "a script may be"},
      {(dir / "missing.json").string(), "cannot read input script"},
      {good, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(ScriptedInput::LoadFile(c.path, error).has_value(), *c.mentions == 0) << error;
    if (*c.mentions) {
      EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
  }
}

}  // namespace
