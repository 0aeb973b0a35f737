/*
 * Sends touches to the on-screen buttons of a running game and checks which flags they raise. A
 * touch is given as a place on the screen and read after one step, since the flags ending in Down
 * and Up last for a single frame. The same place means different things depending on whether the
 * menu, the weapon wheel or the high-score table is open, so several tests first bring up that
 * view and wait until it is there. The final test starts the game at two screen sizes and checks
 * the default layout.
 */
#include "game/input/MobileButtonArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/items/Shield.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/progression/HighScoresGUI.h"
#include "tests/game/input/TouchFixture.h"

namespace {

using engine::TouchPhase;
using game::MobileButtonArea;

class MobileButtonAreaTest : public gametest::TouchTest {};

// The this-frame flags a test looks at, by name.
const std::vector<std::pair<std::string, bool MobileButtonArea::*>> kDownFlags = {
    {"attackDown", &MobileButtonArea::attackDown},
    {"jumpDown", &MobileButtonArea::jumpDown},
    {"shieldDown", &MobileButtonArea::shieldDown},
    {"nextItemDown", &MobileButtonArea::nextItemDown},
    {"pauseDown", &MobileButtonArea::pauseDown},
    {"showInventoryDown", &MobileButtonArea::showInventoryDown},
    {"wheelDown", &MobileButtonArea::wheelDown},
    {"interactDown", &MobileButtonArea::interactDown},
};

// A place and the flag expected there. The position is a fraction of the screen's width and
// height, with y counted from the bottom, so 0.05 lies in the strip at the lower edge.
struct ZoneCase {
  const char* what;
  engine::Vector2 at;
  // The one flag the touch raises; empty for none.
  std::string flag;
};

TEST_F(MobileButtonAreaTest, EachZoneRaisesItsOwnButtonAndNoOther) {
  StartTouchPlay();
  const ZoneCase cases[] = {
      {"attack, below the line and left of the split", {0.80f, 0.20f}, "attackDown"},
      {"jump, right of the split", {0.90f, 0.20f}, "jumpDown"},
      {"shield, above the dividing line", {0.90f, 0.50f}, "shieldDown"},
      {"next item in the strip", {0.38f, 0.05f}, "nextItemDown"},
      {"exactly 0.42 W is still next item", {0.42f, 0.05f}, "nextItemDown"},
      {"pause in the strip", {0.46f, 0.05f}, "pauseDown"},
      {"exactly 0.5 W opens the inventory, not the pause", {0.50f, 0.05f}, "showInventoryDown"},
      {"the upper-left corner is next item", {0.10f, 0.80f}, "nextItemDown"},
      {"the movement half raises no button", {0.30f, 0.40f}, ""},
      {"a negative x is folded back: -0.1 W is jump's 0.9 W", {-0.10f, 0.20f}, "jumpDown"},
      // Last: it opens the wheel, which reads touches its own way.
      {"weapon wheel in the strip", {0.62f, 0.05f}, "wheelDown"},
  };
  // Each case has its own finger number, so its touch is a new one and not a continuation of the
  // last.
  int finger = 1;
  for (const ZoneCase& c : cases) {
    Touch(finger, TouchPhase::Began, c.at);
    harness().Step(1);
    // Checks every flag in the table for each touch, so a zone that also raises a neighbour's
    // button fails. With an empty expected name, all of them must be false.
    for (const auto& [name, flag] : kDownFlags) {
      EXPECT_EQ(Buttons().*flag, name == c.flag) << c.what << ": " << name;
    }
    // Lifts the finger and steps a frame, so that no touch is left over when the next case begins.
    Touch(finger, TouchPhase::Ended, c.at);
    harness().Step(1);
    // Lowered again, so the next case starts with the shield down.
    Buttons().shield = false;
    ++finger;
  }
}

TEST_F(MobileButtonAreaTest, TwoFingersOnAttackAndJumpRaiseBothInOneFrame) {
  StartTouchPlay();
  Touch(1, TouchPhase::Began, {0.80f, 0.20f});
  Touch(2, TouchPhase::Began, {0.92f, 0.15f});
  harness().Step(1);
  EXPECT_TRUE(Buttons().attackDown);
  EXPECT_TRUE(Buttons().jumpDown);
  // Held, both stay held without firing again; lifting attack raises its release.
  harness().Step(1);
  // No new touch event was sent: a finger stays down until its Ended arrives, and only the Down
  // flags fall after the first frame.
  EXPECT_TRUE(Buttons().attack);
  EXPECT_TRUE(Buttons().jump);
  EXPECT_FALSE(Buttons().attackDown);
  EXPECT_FALSE(Buttons().jumpDown);
  Touch(1, TouchPhase::Ended, {0.80f, 0.20f});
  harness().Step(1);
  EXPECT_TRUE(Buttons().attackUp);
  EXPECT_FALSE(Buttons().attack);
  // Only finger 1 was lifted, so jump, held by finger 2, must not change.
  EXPECT_TRUE(Buttons().jump);
}

TEST_F(MobileButtonAreaTest, TheShieldTogglesOnEachNewTouchAndAttackingLowersIt) {
  game::Hero& hero = StartTouchPlay();
  const engine::Vector2 shield{0.90f, 0.55f};
  Touch(1, TouchPhase::Began, shield);
  harness().Step(1);
  EXPECT_TRUE(Buttons().shield);
  EXPECT_TRUE(Buttons().shieldDown);
  Touch(1, TouchPhase::Ended, shield);
  harness().Step(2);
  EXPECT_TRUE(Buttons().shield) << "lifting the finger leaves the shield up";
  EXPECT_TRUE(hero.shield && hero.shield->IsRaised())
      << "the shield stays raised while the toggle is on";

  // A second new touch at the same place turns the shield off. The release flag therefore comes
  // from pressing again, not from lifting the finger.
  Touch(2, TouchPhase::Began, shield);
  harness().Step(1);
  EXPECT_FALSE(Buttons().shield);
  EXPECT_TRUE(Buttons().shieldUp);
  Touch(2, TouchPhase::Ended, shield);
  harness().Step(1);

  // Raises the shield a second time, because the attack below needs a raised shield to lower.
  Touch(3, TouchPhase::Began, shield);
  harness().Step(1);
  Touch(3, TouchPhase::Ended, shield);
  harness().Step(1);
  ASSERT_TRUE(Buttons().shield);
  Touch(4, TouchPhase::Began, {0.80f, 0.20f});
  harness().Step(1);
  EXPECT_TRUE(Buttons().attackDown);
  EXPECT_FALSE(Buttons().shield) << "the attack lowers the shield in the same frame";
}

TEST_F(MobileButtonAreaTest, WithTheMenuOpenTheStripIsBackAndConfirmAndTheEdgeHasArrows) {
  game::Hero& hero = StartTouchPlay();
  game::MassiveGui& menu = *hero.ui->massiveGui;
  // The pause button opens the menu.
  Touch(1, TouchPhase::Began, {0.46f, 0.05f});
  harness().Step(1);
  EXPECT_TRUE(Buttons().pauseDown);
  Touch(1, TouchPhase::Ended, {0.46f, 0.05f});
  // Gives the menu time to open. The zones below have their menu meaning only once it is visible.
  harness().StepSeconds(1.0f);
  ASSERT_TRUE(menu.IsVisible());
  ASSERT_TRUE(Buttons().trianglePanel->activeSelf());
  EXPECT_FALSE(Moves().movementTrianglesSlider->gameObject()->activeSelf())
      << "the movement arrows never cover the menu";

  struct MenuCase {
    const char* what;
    engine::Vector2 at;
    bool MobileButtonArea::*flag;
  };
  // Some of these places do something else in play: (0.10, 0.80) is next item while the menu is
  // closed and the up arrow while it is open.
  const MenuCase cases[] = {
      {"Back on the strip's left half", {0.30f, 0.05f}, &MobileButtonArea::escapeDown},
      {"Confirm on its right half", {0.70f, 0.05f}, &MobileButtonArea::confirmDown},
      {"the up arrow high on the left edge", {0.10f, 0.80f}, &MobileButtonArea::triangleUp_Down},
      {"the down arrow low on it", {0.10f, 0.30f}, &MobileButtonArea::triangleDown_Down},
  };
  int finger = 10;
  for (const MenuCase& c : cases) {
    // Each button is read without acting on it: the menu stays as it is.
    Touch(finger, TouchPhase::Began, c.at);
    harness().Step(1);
    EXPECT_TRUE(Buttons().*(c.flag)) << c.what;
    EXPECT_FALSE(Buttons().attackDown || Buttons().jumpDown) << c.what;
    Touch(finger, TouchPhase::Ended, c.at);
    // Leaves time for Back to finish closing the menu before its visibility is checked.
    harness().StepSeconds(0.8f);
    // The touch that opens it again uses the finger number plus 100, so 110 for the first case,
    // which clashes with none of the others.
    if (!menu.IsVisible()) {
      // Back closed the menu: open it again for the next case.
      Touch(finger + 100, TouchPhase::Began, {0.46f, 0.05f});
      harness().Step(1);
      Touch(finger + 100, TouchPhase::Ended, {0.46f, 0.05f});
      harness().StepSeconds(1.0f);
    }
    ++finger;
  }
}

// The menu's arrows stand just left of its window, and the menu's rows are not under them.
TEST_F(MobileButtonAreaTest, TheMenuArrowsStandAgainstTheMenusLeftEdge) {
  game::Hero& hero = StartTouchPlay();
  game::MassiveGui& menu = *hero.ui->massiveGui;
  Touch(1, TouchPhase::Began, {0.46f, 0.05f});
  harness().Step(1);
  Touch(1, TouchPhase::Ended, {0.46f, 0.05f});
  harness().StepSeconds(1.0f);
  ASSERT_TRUE(menu.IsVisible());
  // Taken from the drawn background, so the arrows are measured against the window as it stands on
  // this screen.
  const float menuLeft = menu.background->GetPixelRect().xMin();
  auto* column = Buttons().trianglePanel->GetComponent<engine::RectTransform>();
  ASSERT_NE(column, nullptr);
  // The column's right edge must lie exactly the gap to the left of the window, give or take a
  // hundredth of a pixel.
  EXPECT_NEAR(column->GetScreenRect().xMax(), menuLeft - MobileButtonArea::kArrowsGapToMenu, 0.01f);
  auto* up = Buttons().triangleUpImage->GetComponent<engine::RectTransform>();
  EXPECT_LT(up->GetScreenRect().xMax(), menuLeft) << "the up arrow is drawn outside the window";
  EXPECT_GT(up->GetScreenRect().xMin(), 0.0f) << "and on the screen";
}

// The high-score table pages by touch along its kittens header, without closing; a touch on
// the strip's pause button closes it.
TEST_F(MobileButtonAreaTest, TouchesOnTheHighScoreHeaderTurnItsPages) {
  game::Hero& hero = StartTouchPlay();
  game::HighScoresGUI& table = *hero.ui->highScoresGUI;
  // Opens the table on page 3, the starting point for the page numbers below.
  table.ShowHighScores(3, &hero);
  harness().Step(1);
  ASSERT_TRUE(table.gameObject()->activeSelf());
  const engine::Rect header = table.kittens->GetPixelRect();
  struct PageCase {
    const char* what;
    float x;
    float y;
    int page;
  };
  // The cases build on each other: from page 3 a touch on the right leads to 4, and three on the
  // left lead to 3, 2 and 1. The third touch is one pixel inside the reach below the header, and
  // the fourth lies on its upper edge, so both limits are covered.
  const PageCase cases[] = {
      {"right of the header's centre", header.center().x + 100.0f, header.center().y, 4},
      {"left of it", header.center().x - 100.0f, header.center().y, 3},
      {"just within reach below the header", header.center().x - 100.0f,
       header.yMin() - MobileButtonArea::kHighScoreSwitchReach + 1.0f, 2},
      {"left, at the header's top", header.center().x - 100.0f, header.yMax(), 1},
  };
  int finger = 20;
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Sends pixels straight to the input, because the header's rectangle is in pixels and Touch
    // takes fractions of the screen.
    harness().engine().input().SubmitTouch(finger, TouchPhase::Began, {c.x, c.y});
    harness().Step(1);
    EXPECT_EQ(table.currentKittenNumber, c.page);
    EXPECT_TRUE(table.gameObject()->activeSelf());
    harness().engine().input().SubmitTouch(finger, TouchPhase::Ended, {c.x, c.y});
    harness().Step(1);
    ++finger;
  }
  // The pause button's place closes the table here.
  Touch(40, TouchPhase::Began, {0.46f, 0.05f});
  harness().Step(1);
  EXPECT_FALSE(table.gameObject()->activeSelf());
}

// Opening the inventory takes down the hint that a garment is waiting in it.
TEST_F(MobileButtonAreaTest, OpeningTheInventoryHidesTheNewGarmentHint) {
  StartTouchPlay();
  ASSERT_TRUE(Buttons().youAcquiredAGarment);
  // Shown by hand, so the test does not need a garment to be picked up first.
  Buttons().youAcquiredAGarment->SetActive(true);
  Touch(1, TouchPhase::Began, {0.54f, 0.05f});
  harness().Step(2);
  EXPECT_FALSE(Buttons().youAcquiredAGarment->activeSelf());
  // The request to show the hint is cleared along with it.
  EXPECT_FALSE(Buttons().needToShowHowToOpenInventory);
}

TEST_F(MobileButtonAreaTest, TheWheelButtonOpensTheWheelAndAStripTouchAtHalfWidthClosesIt) {
  game::Hero& hero = StartTouchPlay();
  game::WeaponWheel& wheel = *hero.ui->weaponWheel;
  Touch(1, TouchPhase::Began, {0.62f, 0.05f});
  harness().Step(1);
  Touch(1, TouchPhase::Ended, {0.62f, 0.05f});
  // The wheel needs a moment to open, and the next touch closes it only if it is already shown.
  harness().StepSeconds(0.5f);
  ASSERT_TRUE(wheel.IsActive());
  Touch(2, TouchPhase::Began, {0.50f, 0.05f});
  harness().Step(1);
  // The request to show the wheel falls in the frame of the touch, while the wheel itself stays
  // active until it has closed, hence the wait before the last check.
  EXPECT_FALSE(wheel.mobileShowWheel);
  EXPECT_FALSE(Buttons().showInventoryDown) << "with the wheel shown 0.5 W closes it";
  Touch(2, TouchPhase::Ended, {0.50f, 0.05f});
  harness().StepSeconds(0.5f);
  EXPECT_FALSE(wheel.IsActive());
}

// Uses no fixture, because each screen size needs a harness of its own, built with that size.
TEST(MobileButtonAreaLayoutTest, ATallScreenWithoutAStoredLayoutLowersTheButtons) {
  struct LayoutCase {
    int w, h;
    float interact, group;
    bool fourThree;
  };
  // 1280 by 720 is about 1.78 to 1 and keeps the higher positions; 1024 by 768 is 1.33 to 1, which
  // is four to three, and lowers both. In each row the group stands at half the height of the
  // interact button, 0.29 against 0.58.
  for (const LayoutCase& c :
       {LayoutCase{1280, 720, 0.666f, 0.333f, false}, LayoutCase{1024, 768, 0.58f, 0.29f, true}}) {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.screenWidth = c.w;
    options.screenHeight = c.h;
    // Lives for one pass of the loop, so the first game is torn down before the second starts.
    engine::testing::Harness h(options);
    h.StartScene("Dungeon-Day14");
    gametest::BuildTheTown(h);
    h.engine().input().SubmitTouch(1, TouchPhase::Began, {10.0f, 10.0f});
    h.Step(2);
    const MobileButtonArea& area = *game::Hero::GetHero()->mobileButtonArea;
    EXPECT_FLOAT_EQ(area.interactButtonVerticalPercentage, c.interact) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(area.buttonGroupVerticalPercentage, c.group) << c.w << "x" << c.h;
    EXPECT_EQ(area.screenIsFourThree, c.fourThree) << c.w << "x" << c.h;
  }
}

}  // namespace
