/*
 * Checks the display settings a game can change: screen size and sleep timeout, quality values and
 * the cursor. Each test gets its own harness at a known small size, changes a setting through its
 * static class and reads it back. Resolution requests are also looked up in the engine's device
 * state, where accepted ones are recorded.
 */
#include "engine/device/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/Cursor.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/QualitySettings.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Screen;

engine::testing::HarnessOptions SmallScreen() {
  engine::testing::HarnessOptions options;
  options.screenWidth = 1000;
  options.screenHeight = 700;
  return options;
}

class ScreenTest : public ::testing::Test {
 protected:
  // The size is passed when the harness is built, so it is already in force when a test body
  // starts.
  engine::testing::Harness h{SmallScreen()};
};

TEST_F(ScreenTest, StartsAtTheConfiguredSizeWhichIsAmongTheResolutions) {
  EXPECT_EQ(Screen::width(), 1000);
  EXPECT_EQ(Screen::height(), 700);
  std::vector<engine::Resolution> modes = Screen::resolutions();
  EXPECT_NE(std::find(modes.begin(), modes.end(), engine::Resolution{1000, 700, 60}), modes.end());
  // Modes are ordered by pixel count, not by width, and modes with equal counts may stand in
  // either order.
  EXPECT_TRUE(std::is_sorted(modes.begin(), modes.end(), [](const auto& a, const auto& b) {
    return a.width * a.height < b.width * b.height;
  }));
}

TEST_F(ScreenTest, SetResolutionTakesEffectAtOnceAndIsRecorded) {
  Screen::SetResolution(800, 450, true);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 450);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_EQ(Screen::currentResolution().width, 800);
  // A zero width refuses the whole request: the size stays 800 by 450, the log names the bad size,
  // and no second entry joins the recorded requests.
  Screen::SetResolution(0, 450, false);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_TRUE(h.LogContains("0x450"));
  const auto& screen = h.engine().device().screen;
  ASSERT_EQ(screen.resolutionRequests.size(), 1u);
  EXPECT_EQ(screen.resolutionRequests[0].height, 450);
  EXPECT_TRUE(screen.windowChangePending);
}

TEST_F(ScreenTest, SleepTimeoutIsRecorded) {
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_GT(Screen::dpi(), 0.0f);
}

TEST_F(ScreenTest, QualitySettingsKeepToSupportedValues) {
  // Each pair is the value asked for and the value kept. Requests drop to the nearest of 0, 2, 4
  // and 8 below them, so 3 gives 2 and 16 gives 8, while 1 and -2 give 0.
  const std::pair<int, int> antiAliasing[] = {{0, 0}, {1, 0}, {2, 2},  {3, 2},
                                              {4, 4}, {8, 8}, {16, 8}, {-2, 0}};
  for (auto [asked, kept] : antiAliasing) {
    engine::QualitySettings::SetAntiAliasing(asked);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), kept) << asked;
  }
  engine::QualitySettings::SetVSyncCount(7);
  // Counts above the limit are lowered to 4 rather than ignored.
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 4);
  engine::QualitySettings::SetVSyncCount(0);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
}

TEST_F(ScreenTest, TheCursorCanBeConfinedAndHidden) {
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
  EXPECT_TRUE(engine::Cursor::visible());
  engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
  engine::Cursor::SetVisible(false);
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Confined);
  EXPECT_FALSE(engine::Cursor::visible());
}

}  // namespace
