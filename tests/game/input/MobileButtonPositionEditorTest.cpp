#include "game/input/MobileButtonPositionEditor.h"

#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIImage.h"
#include "engine/time/Time.h"
#include "game/core/Tutorial.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "tests/game/input/TouchFixture.h"

namespace {

using engine::TouchPhase;
using game::MobileButtonPositionEditor;
using game::MobileButtonPositionEditorMode;

// The editor's apply button is the band 55 to 115 pixels under the top edge; its mode button
// the band above it.
constexpr engine::Vector2 kApply{0.5f, (720.0f - 85.0f) / 720.0f};
constexpr engine::Vector2 kMode{0.5f, (720.0f - 25.0f) / 720.0f};

class MobileButtonPositionEditorTest : public gametest::TouchTest {
 protected:
  MobileButtonPositionEditor& OpenEditor() {
    UI()->massiveGui->RepositionMobileButtons();
    harness().Step(2);
    return *Buttons().mobileButtonPositionEditor;
  }

  // One finger lands at from, slides to to over a few frames and lifts.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    Touch(finger_, TouchPhase::Began, from);
    harness().Step(1);
    for (int i = 1; i <= 4; ++i) {
      const float t = static_cast<float>(i) / 4.0f;
      Touch(finger_, TouchPhase::Moved,
            {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      harness().Step(1);
    }
    Touch(finger_, TouchPhase::Ended, to);
    harness().Step(1);
    ++finger_;
  }

  void Tap(engine::Vector2 at) {
    Touch(finger_, TouchPhase::Began, at);
    harness().Step(1);
    Touch(finger_, TouchPhase::Ended, at);
    harness().Step(1);
    ++finger_;
  }

  float InteractAnchorY() { return Buttons().interactPanel->anchorMin().y; }

  int finger_ = 20;
};

TEST_F(MobileButtonPositionEditorTest, TheMovedInteractButtonHoldsAfterARestart) {
  StartTouchPlay();
  MobileButtonPositionEditor& editor = OpenEditor();
  ASSERT_TRUE(editor.IsShown());
  EXPECT_EQ(editor.mode, MobileButtonPositionEditorMode::Paused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "arranging freezes the game";

  Drag({0.85f, 0.666f}, {0.86f, 0.75f});
  EXPECT_NEAR(InteractAnchorY(), 0.75f, 0.001f);
  EXPECT_NEAR(Buttons().interactButtonVerticalPercentage, 0.75f, 0.001f);
  Tap(kApply);
  EXPECT_FALSE(editor.IsShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(next);
  next.engine().input().SubmitTouch(1, TouchPhase::Began, {300.0f, 300.0f});
  next.Step(2);
  const game::MobileButtonArea& restored = *game::Hero::GetHero()->mobileButtonArea;
  EXPECT_NEAR(restored.interactButtonVerticalPercentage, 0.75f, 0.001f);
  EXPECT_NEAR(restored.interactPanel->anchorMin().y, 0.75f, 0.001f);
}

TEST_F(MobileButtonPositionEditorTest, HandlesKeepTheirGapAndAreGrabbedOnlyWhereTheyLand) {
  StartTouchPlay();
  MobileButtonPositionEditor& editor = OpenEditor();
  // The group line dragged far up stops 0.15 below the interact button.
  Drag({0.85f, 0.333f}, {0.85f, 0.9f});
  EXPECT_NEAR(Buttons().buttonGroupVerticalPercentage, 0.666f - 0.15f, 0.001f);
  // The interact button dragged far down stops 0.15 above the group line.
  Drag({0.85f, 0.666f}, {0.85f, 0.1f});
  EXPECT_NEAR(Buttons().interactButtonVerticalPercentage, 0.516f + 0.15f, 0.001f);
  // A finger that lands away from every handle and slides across one moves nothing.
  Drag({0.7f, 0.5f}, {0.85f, 0.4f});
  EXPECT_NEAR(Buttons().buttonGroupVerticalPercentage, 0.516f, 0.001f);

  // The mode button lets the game run with the handles away; a second press freezes it again.
  Tap(kMode);
  EXPECT_EQ(editor.mode, MobileButtonPositionEditorMode::Unpaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(editor.groupCircle->gameObject()->activeSelf());
  Tap(kMode);
  EXPECT_EQ(editor.mode, MobileButtonPositionEditorMode::Paused);
  EXPECT_TRUE(editor.groupCircle->gameObject()->activeSelf());
}

TEST_F(MobileButtonPositionEditorTest, OpeningTheEditorEndsARunningTutorial) {
  StartTouchPlay();
  harness().StepSeconds(game::Tutorial::kStartDelay + 0.5f);
  game::Tutorial& tutorial = *UI()->tutorial;
  ASSERT_TRUE(tutorial.enabled());
  OpenEditor();
  EXPECT_FALSE(tutorial.enabled());
  EXPECT_FALSE(tutorial.canvasContainer->activeSelf());
}

}  // namespace
