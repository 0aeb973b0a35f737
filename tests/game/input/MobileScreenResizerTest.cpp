#include "game/input/MobileScreenResizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/hud/MyUI.h"
#include "game/input/ScreenSizeInfo.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using game::ScreenSizeInfo;
namespace PrefKeys = game::PrefKeys;

struct Start {
  int width;
  int height;
  std::vector<std::string> markers = {"IS_ANDROID"};
  // A size stored by the menu's screen-size rows before this start.
  int chosenWidth = 0;
  int chosenHeight = 0;
};

// Starts the game as a device of the given screen would, past the first start's wipe of the
// stored preferences, and runs the title's first frame.
std::unique_ptr<engine::testing::Harness> StartOn(const Start& s) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  options.screenWidth = s.width;
  options.screenHeight = s.height;
  options.platformMarkers = s.markers;
  auto h = std::make_unique<engine::testing::Harness>(options);
  engine::PlayerPrefs::SetInt(PrefKeys::Alpha194Initialised.key, 1);
  if (s.chosenWidth > 0) {
    engine::PlayerPrefs::SetInt(PrefKeys::Mobile_ChosenScreenWidth, s.chosenWidth);
    engine::PlayerPrefs::SetInt(PrefKeys::Mobile_ChosenScreenHeight, s.chosenHeight);
  }
  h->engine().StartScene(0);
  h->Step();
  return h;
}

// The start-up size of phones and TVs: a step down from the native size, half of a very large
// screen, the player's own choice, or the Fire TV's fixed size.
TEST(MobileScreenResizerTest, APhoneOrTvStartsAtTheSizeItsScreenCallsFor) {
  struct Case {
    const char* what;
    Start start;
    int width;
    int height;
    bool halved;
  };
  const Case cases[] = {
      {"just under the halving bound, scaled by 0.6", {1920, 1080}, 1152, 648, false},
      {"720p, scaled by 0.8", {1280, 720}, 1024, 576, false},
      {"only 0.9 fits, so the full size is kept", {1024, 600}, 1024, 600, false},
      {"too small to step down", {854, 480}, 854, 480, false},
      {"a tall phone, halved", {2340, 1080}, 1170, 540, true},
      {"1440p, halved", {2560, 1440}, 1280, 720, true},
      // 0.5 x 1000 is exactly 500, which stays in the list, so 0.6 is the second-to-last.
      {"a height that steps down to exactly 500", {1600, 1000}, 960, 600, false},
      {"a chosen size wins over halving",
       {2560, 1440, {"IS_ANDROID"}, 1600, 900},
       1600,
       900,
       false},
      {"Fire TV wins over a chosen size",
       {2560, 1440, {"IS_ANDROID", "IS_AMAZON_FIRE_TV"}, 1600, 900},
       1066,
       600,
       false},
      {"an iPhone steps down too", {1280, 720, {"IS_IOS"}}, 1024, 576, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = StartOn(c.start);
    EXPECT_EQ(engine::Screen::width(), c.width);
    EXPECT_EQ(engine::Screen::height(), c.height);
    if (c.width != c.start.width) {
      EXPECT_TRUE(engine::Screen::fullScreen());
    }
    // The menu's size rows still see the native size, and know whether it was halved.
    EXPECT_EQ(ScreenSizeInfo::mobileScreenMaxWidth, c.start.width);
    EXPECT_EQ(ScreenSizeInfo::mobileScreenMaxHeight, c.start.height);
    EXPECT_EQ(ScreenSizeInfo::mobileScreenHasBeenHalved, c.halved);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::MobileScreenMaxWidth), c.start.width);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::MobileScreenMaxHeight), c.start.height);
    EXPECT_EQ(engine::PlayerPrefs::HasKey(PrefKeys::MobileScreenHasBeenHalved.key), c.halved);
    EXPECT_EQ(
        engine::Application::GetEnvironmentVariable(game::MobileScreenResizer::kSerializerSwitch),
        "yes");
  }
}

TEST(MobileScreenResizerTest, TheSizeItSetsIsLoggedAndStoredOnDisk) {
  auto h = StartOn({1920, 1080});
  EXPECT_EQ(h->LogCount("Setting resolution to 1152 x 648"), 1u);
  // The stored preferences were saved, not just changed in memory.
  std::ifstream file(h->dataDir() + "/prefs.txt");
  const std::string stored((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("\"MobileScreenMaxWidth\" 1920"), std::string::npos) << stored;
}

// A desktop window keeps the size it was given; the screen's size is still recorded, and
// the record outlives the title.
TEST(MobileScreenResizerTest, ADesktopKeepsItsWindowAndTheSizeRecordReachesTheGame) {
  auto h = StartOn({1920, 1080, {}});
  EXPECT_EQ(engine::Screen::width(), 1920);
  EXPECT_EQ(engine::Screen::height(), 1080);
  EXPECT_EQ(engine::GameObject::Find("/MobileScreenResizer"), nullptr);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::MobileScreenMaxWidth));
  h->StepSeconds(12.0f);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Dungeon-Day14");
  EXPECT_NE(engine::GameObject::FindWithTag(ScreenSizeInfo::kTag), nullptr);
  EXPECT_EQ(ScreenSizeInfo::mobileScreenMaxWidth, 1920);
}

}  // namespace

namespace {

// The rows of the menu's screen-size list, by label.
std::vector<game::MassiveGuiPanelItem*> ScreenSizeRows() {
  std::vector<game::MassiveGuiPanelItem*> rows;
  game::Hero* hero = game::Hero::GetHero();
  if (!hero || !hero->ui || !hero->ui->massiveGui) return rows;
  for (const auto& category : hero->ui->massiveGui->categories) {
    if (!category) continue;
    for (const auto& row : category->items) {
      if (row && row->useMobileScreenSize) rows.push_back(row.get());
    }
  }
  return rows;
}

// A phone's video options list the sizes from its own screen down; the one chosen is used
// at once and again at the next start.
TEST(MobileScreenResizerTest, TheChosenScreenSizeRowHoldsAfterARestart) {
  const engine::testing_storage::TempFolder folder("ashcrondel-screen-size-test");
  const std::string& dataDir = folder.path();
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  options.screenWidth = 1920;
  options.screenHeight = 1080;
  options.platformMarkers = {"IS_ANDROID"};
  options.dataDir = dataDir;
  {
    engine::testing::Harness h(options);
    h.engine().StartScene(0);
    h.StepSeconds(12.0f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Dungeon-Day14");
    EXPECT_EQ(engine::GameObject::FindWithTag(game::tags::kIsDesktop), nullptr);
    EXPECT_EQ(engine::Screen::width(), 1152);
    std::vector<std::string> labels;
    for (const game::MassiveGuiPanelItem* row : ScreenSizeRows()) labels.push_back(row->textOrig);
    const std::vector<std::string> expected = {"1920 \u00d7 1080", "1728 \u00d7 972",
                                               "1536 \u00d7 864",  "1344 \u00d7 756",
                                               "1152 \u00d7 648",  "960 \u00d7 540"};
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(h.LogContains("Mobile max res: 1920 x 1080"));
    ASSERT_EQ(ScreenSizeRows().size(), expected.size());
    // The row is chosen in the open menu with the touch strip's Confirm button.
    game::MassiveGui& menu = *game::Hero::GetHero()->ui->massiveGui;
    game::MassiveGuiPanelItem* chosen = ScreenSizeRows()[3];
    for (const auto& category : menu.categories) {
      if (category && category->IndexOf(chosen) >= 0) category->SetAsCurrentCategory();
    }
    menu.SlideUp();
    h.StepSeconds(1.0f);
    ASSERT_TRUE(menu.IsVisible());
    menu.currentCategory->SetSelectedItem(chosen);
    const engine::Vector2 confirm{0.7f * static_cast<float>(engine::Screen::width()),
                                  0.05f * static_cast<float>(engine::Screen::height())};
    h.engine().input().SubmitTouch(1, engine::TouchPhase::Began, confirm);
    h.Step(2);
    h.engine().input().SubmitTouch(1, engine::TouchPhase::Ended, confirm);
    h.Step(1);
    EXPECT_EQ(engine::Screen::width(), 1344);
    EXPECT_EQ(engine::Screen::height(), 756);
  }
  {
    engine::testing::Harness h(options);
    h.engine().StartScene(0);
    h.Step();
    EXPECT_EQ(engine::Screen::width(), 1344);
    EXPECT_EQ(engine::Screen::height(), 756);
  }
}

}  // namespace
