/*
 * Checks the engine's keyboard, mouse and touch state without a window. Events are fed in first
 * and BeginFrame then turns them into what a game sees for that frame: keys held or just changed,
 * pointer movement, scrolling and touch phases. Touch tests describe their input as a table of
 * frames that a shared helper plays and checks. The last test reads the same state through the
 * static Input class of a running engine.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

namespace {

using engine::InputState;
using engine::TouchPhase;
using engine::Vector2;
namespace KeyCode = engine::KeyCode;

class InputStateTest : public ::testing::Test {
 protected:
  void Frame() { input.BeginFrame(); }
  InputState input;
};

TEST_F(InputStateTest, ReturnAndKeypadEnterHoldCodeTenUntilBothAreUp) {
  input.KeyDown(KeyCode::Return);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::LineFeed));

  // Code ten is already held by Return, so the second key reports its own press without raising
  // code ten again.
  input.KeyDown(KeyCode::KeypadEnter);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::KeypadEnter));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::LineFeed));
  EXPECT_TRUE(input.GetKey(KeyCode::LineFeed));

  // Keypad Enter is still down, so code ten stays held and reports no release until that key goes
  // up as well.
  input.KeyUp(KeyCode::Return);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(input.GetKeyUp(KeyCode::LineFeed));
  EXPECT_TRUE(input.GetKey(KeyCode::LineFeed));

  input.KeyUp(KeyCode::KeypadEnter);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::LineFeed));
  EXPECT_FALSE(input.GetKey(KeyCode::LineFeed));
}

TEST_F(InputStateTest, KeypadEnterAloneRaisesCodeTen) {
  input.KeyDown(KeyCode::KeypadEnter);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::LineFeed));
  // Code ten is raised without pretending that Return itself is down.
  EXPECT_FALSE(input.GetKey(KeyCode::Return));
  input.KeyUp(KeyCode::KeypadEnter);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::LineFeed));
}

TEST_F(InputStateTest, MouseButtonsAreTheirKeyCodes) {
  input.MouseButtonDown(1);
  input.MouseButtonDown(9);  // no such button: ignored, not code 0
  Frame();
  // A mouse button's key code is Mouse0 plus its number, so button 1 is found one above Mouse0.
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0 + 1));
  EXPECT_FALSE(input.GetKey(KeyCode::None));
  input.MouseButtonUp(1);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Mouse0 + 1));
  EXPECT_FALSE(input.anyKey());
}

TEST_F(InputStateTest, MouseAxesFollowMovementAndWheelForOneFrame) {
  input.SetMousePosition({100, 100});
  Frame();
  // The first position seen is no movement.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(input.mousePosition().x, 100.0f);

  input.SetMousePosition({130, 90});
  input.AddMouseScroll({0, 1});
  input.AddMouseScroll({0, 1});
  Frame();
  // Axes read a tenth of the pointer movement: 130 - 100 gives 3, and 90 - 100 gives -1. The two
  // wheel steps of one frame add up to 2, which the wheel axis reports as 0.2.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -1.0f);
  EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 2));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.2f);

  // With no new events the movement and wheel axes fall back to 0, while the position stays where
  // it was.
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.0f);
  EXPECT_EQ(input.mousePosition().y, 90.0f);
}

TEST_F(InputStateTest, AnUnknownAxisReadsZeroAndIsLoggedOnce) {
  // The log is shared, so it is emptied first to make sure the count below covers this test alone.
  engine::LogSink::Get().Clear();
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(engine::LogSink::Get().Count("Horizontal"), 1u);
}

TEST_F(InputStateTest, ResetInputAxesReleasesEverythingUntilTheNextFrame) {
  input.KeyDown('w');
  input.MouseButtonDown(0);
  input.SetMousePosition({10, 10});
  input.AddText("w");
  Frame();
  // Movement, scrolling and a touch are added in a second frame so that each has something to lose
  // in the reset.
  input.SetMousePosition({20, 10});
  input.AddMouseScroll({0, 1});
  input.SubmitTouch(1, TouchPhase::Began, {5, 5});
  Frame();

  // Takes effect at once, within the current frame.
  input.ResetInputAxes();
  EXPECT_FALSE(input.GetKey('w'));
  EXPECT_FALSE(input.GetKey(KeyCode::Mouse0));
  EXPECT_FALSE(input.anyKey());
  EXPECT_FALSE(input.anyKeyDown());
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.0f);
  EXPECT_EQ(input.mouseScrollDelta(), Vector2());
  EXPECT_EQ(input.touchCount(), 0);
  // Where the pointer is stays true.
  EXPECT_EQ(input.mousePosition().x, 20.0f);

  // The w key was never let go, so it reads as held again, but not as newly pressed. The touch
  // comes back as well.
  Frame();
  EXPECT_TRUE(input.GetKey('w'));
  EXPECT_FALSE(input.GetKeyDown('w'));
  EXPECT_EQ(input.touchCount(), 1);
}

// One frame of a touch test: the events to feed in, and what must be visible once the frame has
// begun.
struct TouchStep {
  // Events before the frame.
  std::vector<std::tuple<int, TouchPhase, Vector2>> events;
  // What finger 7 shows after it; none means no touch at all.
  std::optional<TouchPhase> phase;
  // Not looked at when no touch is expected, and the same goes for the delta.
  Vector2 position;
  Vector2 delta;
};

// Plays the steps on a fresh input state, one frame per step. Events use finger 7 throughout, and
// at most one touch may be visible at a time.
void RunTouchSteps(const std::vector<TouchStep>& steps) {
  InputState input;
  for (size_t i = 0; i < steps.size(); ++i) {
    for (const auto& [id, phase, pos] : steps[i].events) input.SubmitTouch(id, phase, pos);
    input.BeginFrame();
    SCOPED_TRACE("frame " + std::to_string(i));
    if (!steps[i].phase) {
      EXPECT_EQ(input.touchCount(), 0);
      continue;
    }
    // Stops the helper when the count is wrong, since reading a touch that is not there would only
    // add misleading failures.
    ASSERT_EQ(input.touchCount(), 1);
    engine::Touch t = input.GetTouch(0);
    EXPECT_EQ(t.fingerId, 7);
    EXPECT_EQ(t.phase, *steps[i].phase);
    EXPECT_EQ(t.position, steps[i].position);
    EXPECT_EQ(t.deltaPosition, steps[i].delta);
  }
}

TEST(TouchTest, AFingerGoesThroughItsPhasesOneFrameEach) {
  // The two moves in the third frame merge into one, from 10,20 to 15,22, a delta of 5,2. A move
  // to the same place counts as stationary. The end event moves the finger as well, so 16 - 15
  // gives a final delta of 1,0.
  RunTouchSteps({
      {{{7, TouchPhase::Began, {10, 20}}}, TouchPhase::Began, {10, 20}, {}},
      {{}, TouchPhase::Stationary, {10, 20}, {}},
      {{{7, TouchPhase::Moved, {12, 20}}, {7, TouchPhase::Moved, {15, 22}}},
       TouchPhase::Moved,
       {15, 22},
       {5, 2}},
      {{{7, TouchPhase::Moved, {15, 22}}}, TouchPhase::Stationary, {15, 22}, {}},
      {{{7, TouchPhase::Ended, {16, 22}}}, TouchPhase::Ended, {16, 22}, {1, 0}},
      {{}, std::nullopt, {}, {}},
  });
}

TEST(TouchTest, ATapWithinOneFrameStillShowsBeganThenEnded) {
  // Began and Ended arrive in the same frame, but a touch shows one phase per frame. The end is
  // held back to the second frame, and the touch is gone in the third.
  RunTouchSteps({
      {{{7, TouchPhase::Began, {1, 1}}, {7, TouchPhase::Ended, {1, 1}}},
       TouchPhase::Began,
       {1, 1},
       {}},
      {{}, TouchPhase::Ended, {1, 1}, {}},
      {{}, std::nullopt, {}, {}},
  });
}

TEST(TouchTest, ACancelledFingerShowsCanceledOnce) {
  // A cancelled touch stays visible for one frame, like an ended one, and then leaves the list.
  RunTouchSteps({
      {{{7, TouchPhase::Began, {1, 1}}}, TouchPhase::Began, {1, 1}, {}},
      {{{7, TouchPhase::Canceled, {1, 1}}}, TouchPhase::Canceled, {1, 1}, {}},
      {{}, std::nullopt, {}, {}},
  });
}

TEST(TouchTest, FingersKeepTheirIdsAndOrder) {
  InputState input;
  input.SubmitTouch(4, TouchPhase::Began, {1, 1});
  input.SubmitTouch(2, TouchPhase::Began, {2, 2});
  input.SubmitTouch(9, TouchPhase::Ended, {3, 3});  // never began: nothing to end
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 2);
  // Touches are listed in the order they began, not by id, so finger 4 comes before finger 2.
  EXPECT_EQ(input.GetTouch(0).fingerId, 4);
  EXPECT_EQ(input.GetTouch(1).fingerId, 2);
  input.SubmitTouch(4, TouchPhase::Ended, {1, 1});
  input.BeginFrame();
  // The first of these frames shows finger 4 as ended; the second removes it, which moves finger 2
  // to place 0.
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  // Out of range answers a default touch rather than failing.
  EXPECT_EQ(input.GetTouch(5).fingerId, 0);
}

TEST(InputFacadeTest, ReadsTheRunningEnginesInput) {
  engine::testing::Harness h;
  h.engine().scenes().Register("Empty", [] {});
  h.StartScene("Empty");
  EXPECT_FALSE(engine::Input::touchSupported());
  h.engine().input().SetTouchSupported(true);
  h.engine().input().MouseButtonDown(2);
  h.engine().input().SetMousePosition({640, 10});
  h.engine().input().SetGyroAttitude({0.0f, 0.5f, 0.0f, 0.866f});
  h.Step();
  EXPECT_TRUE(engine::Input::touchSupported());
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(2));
  // Button 2 is also reachable by its plain key code, 325.
  EXPECT_TRUE(engine::Input::GetKey(325));
  EXPECT_EQ(engine::Input::mousePosition().x, 640.0f);
  // The gyroscope reads still until the game switches it on.
  EXPECT_EQ(engine::Input::gyroAttitude().y, 0.0f);
  // The attitude sent earlier was kept while the gyroscope was off, so it can be read straight
  // away without another frame.
  engine::Input::SetGyroEnabled(true);
  EXPECT_EQ(engine::Input::gyroAttitude().y, 0.5f);
}

}  // namespace
