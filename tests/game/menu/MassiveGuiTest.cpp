/*
 * Exercises the in-game menu inside a running scene: frame and panel geometry, paging and label
 * cutting, selection, gear marks, alert banners, and what confirming a row changes. The first
 * fixture calls the menu's methods directly and reads the rectangles, texts and selection they
 * leave behind. The second opens the menu with Escape over the built town, selects rows and sends
 * key presses, so a change travels through input and the row's action to the preferences, the
 * settings file or a manager. The last one starts in a 640 by 360 window, where a long label has
 * to scroll. Preferences, font scale and time scale are global state, so tests set them before the
 * layout or key press that depends on them.
 */
#include "game/menu/MassiveGui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenScaler.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Time.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/FontSizeHelper.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MobileButtonArea.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hat.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/menu/MassiveGuiAlert.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemSelector.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"
#include "game/menu/MassiveGuiSettings.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/Punisher.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// The menu is not opened with a key here. Tests make a page current and call the layout methods
// themselves, so the results can be read without stepping frames, apart from the alert test, which
// needs time to pass.
class MassiveGuiTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    menu_ = UI()->massiveGui.get();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use menu_
    // without checking it again.
    ASSERT_NE(menu_, nullptr);
  }

  // Builds a bare piece of gear with no attribute amounts, only a rarity and a name. The object
  // and the equipment get the same name, so a row made from it can be recognised by its label.
  engine::GameObject* Outfit(const std::string& name, int rarity) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<game::Outfit>();
    auto* attributes = go->AddComponent<game::EquipmentAttributes>();
    attributes->rarity = rarity;
    attributes->equipmentName_Pre340 = name;
    return go;
  }

  // The first row of the hero's menu tree whose action is the one asked for.
  game::MassiveGuiPanelItem* RowWith(game::MassiveGuiPanelItemAction action) {
    for (const auto& category : menu_->categories) {
      for (const auto& row : category->items) {
        if (row && row->action == action) return row.get();
      }
    }
    // Null means that no page offers the action; labelOf below checks for it before it touches the
    // row.
    return nullptr;
  }

  // A page of plain rows, shown in the left panel.
  game::MassiveGuiCategory* PageOf(int rows, const std::string& label = "Row") {
    game::MassiveGuiCategory* page = menu_->CreateCategory("Long list", "Long list");
    // Labels count from 1 while the items count from 0, so "Row 2" is items[1]. The first row made
    // on a page takes the selection, and later ones leave it there.
    for (int i = 0; i < rows; ++i) {
      menu_->leftPanel->CreateItem(label + " " + std::to_string(i + 1), "#ffffff", "", nullptr,
                                   page, nullptr);
    }
    page->SetAsCurrentCategory();
    return page;
  }

  // fontScale is static and outlives the scene, so a layout test that ends at scale 2 would
  // otherwise change the sizes the next test measures.
  void TearDown() override { game::FontSizeHelper::fontScale = 1; }

  game::MassiveGui* menu_ = nullptr;
};

// The window and its two panels follow the screen size, the font scale and touch controls.
TEST_F(MassiveGuiTest, FrameLayoutFollowsTheScreenTheFontScaleAndTouchControls) {
  // The width is the smaller of 1024 times the font scale and the screen less 75; the height is
  // the smaller of 768 times the scale and the screen less 75, or less 25 on screens up to 480
  // high. The frame is centred: 1280 x 720 gives 1024 wide at (1280 - 1024) / 2 = 128, and 720 -
  // 75 = 645 high at 37.5. Touch controls take 36 pixels off the bottom, or 24 in the 480 case.
  const struct {
    int width, height, fontScale;
    bool touch;
    float x, y, w, h;
  } cases[] = {
      {1280, 720, 1, false, 128.0f, 37.5f, 1024.0f, 645.0f},
      {1280, 720, 1, true, 128.0f, 73.5f, 1024.0f, 609.0f},
      {800, 480, 1, false, 37.5f, 12.5f, 725.0f, 455.0f},
      {800, 480, 1, true, 37.5f, 36.5f, 725.0f, 431.0f},
      {800, 481, 1, false, 37.5f, 37.5f, 725.0f, 406.0f},
      {1920, 1080, 1, false, 448.0f, 156.0f, 1024.0f, 768.0f},
      {1920, 1080, 2, false, 37.5f, 37.5f, 1845.0f, 1005.0f},
      {640, 360, 1, false, 37.5f, 12.5f, 565.0f, 335.0f},
      {2560, 1440, 2, false, 256.0f, 37.5f, 2048.0f, 1365.0f},
  };
  engine::GameObject* touchArea = engine::GameObject::Create("MobileButtonArea");
  auto* area = touchArea->AddComponent<game::MobileButtonArea>();
  // The frame follows the screen layer's own size: without the scaler that is the screen.
  engine::GameObject::Find("/UI")->GetComponent<engine::ScreenScaler>()->SetEnabled(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " scale " +
                 std::to_string(c.fontScale) + (c.touch ? " touch" : ""));
    // Size, font scale and touch area are all in place before the page is shown and
    // UpdatePositions runs, because the expected rectangle depends on the three together.
    engine::Screen::SetResolution(c.width, c.height, false);
    game::FontSizeHelper::fontScale = c.fontScale;
    Hero1()->mobileButtonArea = c.touch ? area : nullptr;
    menu_->mainCat->SetAsCurrentCategory();
    menu_->UpdatePositions();

    // Rectangles have their origin at the bottom left and y grows upwards, so y + height is the
    // top edge. That is why touch controls raise y and shorten the height by the same amount.
    const engine::Rect B = menu_->background->pixelInset();
    EXPECT_FLOAT_EQ(B.x, c.x);
    EXPECT_FLOAT_EQ(B.y, c.y);
    EXPECT_FLOAT_EQ(B.width, c.w);
    EXPECT_FLOAT_EQ(B.height, c.h);
    // The panels keep 25 pixels to the window's sides and between them, and start 60 pixels
    // plus the title's height below its top edge.
    const float titleH = menu_->titleText->GetScreenRect().height;
    // The title's height is measured rather than written down, since it changes with the font
    // scale of the case.
    const engine::Rect P = menu_->leftPanel->background->pixelInset();
    const engine::Rect Q = menu_->rightPanel->background->pixelInset();
    EXPECT_FLOAT_EQ(P.x, B.x + 25.0f);
    EXPECT_NEAR(P.width, 0.33f * B.width - 25.0f, 1e-3f);
    EXPECT_NEAR(P.y + P.height, B.y + B.height - 60.0f - titleH, 1e-3f);
    EXPECT_NEAR(Q.x + Q.width, B.x + B.width - 25.0f, 1e-3f);
    EXPECT_NEAR(Q.x - (P.x + P.width), 25.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Q.y, P.y);
    // The border runs round the window: its top sits on the window's top edge.
    EXPECT_FLOAT_EQ(menu_->borderTop->pixelInset().y, B.y + B.height);
    // With y growing upwards, the negative height makes the left border run downwards for the full
    // height of the window.
    EXPECT_FLOAT_EQ(menu_->borderLeft->pixelInset().height, -B.height);
  }
}

// Works the panel rules through at one size, with the scaler left on. The window starts at 128, so
// the left panel is at 128 + 25 = 153 and is 0.33 * 1024 - 25 = 312.92 wide. The right panel
// starts 25 further on, at 153 + 312.92 + 25 = 490.92, and ends 25 short of the window's right
// edge at 1152, which leaves 1127 - 490.92 = 636.08.
TEST_F(MassiveGuiTest, PanelsAtTheCommonScreenSizeAreWhereTheyBelong) {
  engine::Screen::SetResolution(1280, 720, false);
  menu_->mainCat->SetAsCurrentCategory();
  menu_->UpdatePositions();
  const engine::Rect P = menu_->leftPanel->background->pixelInset();
  const engine::Rect Q = menu_->rightPanel->background->pixelInset();
  EXPECT_FLOAT_EQ(P.x, 153.0f);
  EXPECT_NEAR(P.width, 312.92f, 1e-3f);
  EXPECT_NEAR(Q.x, 490.92f, 1e-3f);
  EXPECT_NEAR(Q.width, 636.08f, 1e-3f);
}

// The small-screen frame answers to the room the menu is laid out in: the scaled screen
// layer is taller than the short 16:9 window (640 pixels, drawn at three quarters so its
// texts stay readable), so the menu keeps its full frame there and is drawn smaller.
TEST_F(MassiveGuiTest, AShortWindowKeepsTheFullFrameInTheScaledLayer) {
  // At three quarters size the 480 pixel window gives a layer 480 / 0.75 = 640 units high. That is
  // above the 480 limit, so the ordinary margin of 37.5 applies and the height is 640 - 75. Judged
  // by the window's own height, y would come out at 12.5.
  engine::Screen::SetResolution(854, 480, false);
  menu_->mainCat->SetAsCurrentCategory();
  menu_->UpdatePositions();
  const engine::Rect B = menu_->background->pixelInset();
  EXPECT_NEAR(B.height, 640.0f - 75.0f, 0.5f);
  EXPECT_NEAR(B.y, 37.5f, 0.5f);
}

// On a page with an icon the title starts 73 pixels inside the window plus the page's own offset:
// 128 + 73 + 5 = 206. The main page shows no icon, so its title starts at 128 + 25 = 153.
TEST_F(MassiveGuiTest, TheTitleSitsByItsIconAndItsOffset) {
  engine::Screen::SetResolution(1280, 720, false);
  const float left = 128.0f;
  menu_->inventoryCat->titleTextXOffset = 5;
  // The offset is set first because no UpdatePositions call follows: making the page current has
  // to place the title and switch the icon by itself.
  menu_->inventoryCat->SetAsCurrentCategory();
  EXPECT_FLOAT_EQ(menu_->titleText->pixelOffset().x, left + 73.0f + 5.0f);
  EXPECT_TRUE(menu_->titleIcon->gameObject()->activeSelf());
  menu_->mainCat->SetAsCurrentCategory();
  EXPECT_FLOAT_EQ(menu_->titleText->pixelOffset().x, left + 25.0f);
  EXPECT_FALSE(menu_->titleIcon->gameObject()->activeSelf());
  EXPECT_EQ(menu_->titleText->text(), "Ashcrondel");
}

// 400 pixels of panel and rows 30 high hold ten rows a page.
TEST_F(MassiveGuiTest, LongListsArePagedWithDots) {
  // The plain dot stands for the page on show and the dark ones for the others, with a space after
  // each dot. A single page gives an empty string. With 11 rows and row 10 selected, the page is
  // 10 / 10 = 1, so the second dot is the plain one.
  const struct {
    int rows;
    int selected;
    std::string dots;
  } cases[] = {
      {10, 0, ""},
      {11, 0, "\u2022 <color=#545454>\u2022</color> "},
      {11, 10, "<color=#545454>\u2022</color> \u2022 "},
      {21, 20, "<color=#545454>\u2022</color> <color=#545454>\u2022</color> \u2022 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, row " + std::to_string(c.selected));
    game::MassiveGuiCategory* page = PageOf(c.rows);
    // The row height is forced to 30 so that the number of rows on a page does not depend on how
    // the font measures.
    for (const auto& row : page->items) {
      engine::Rect b = row->background->pixelInset();
      b.height = 30.0f;
      row->background->SetPixelInset(b);
    }
    page->SetSelectedItem(page->items[static_cast<size_t>(c.selected)].get());
    // The layout works from this rectangle, whose top edge is at 100 + 400 = 500. It is set after
    // the selection and right before the layout call, so nothing in between can replace it.
    menu_->leftPanel->background->SetPixelInset({100.0f, 100.0f, 300.0f, 400.0f});
    menu_->leftPanel->UpdateItemPositions();
    // The selector takes its place from the selected row, so it is updated after the rows have
    // moved.
    menu_->leftPanel->selector->UpdatePosition();

    const int shown = page->items[static_cast<size_t>(c.selected)]->page;
    for (size_t i = 0; i < page->items.size(); ++i) {
      const game::MassiveGuiPanelItem& row = *page->items[i];
      // Integer division gives the page and the remainder gives the slot. Row 9 is the last of
      // page 0; row 10 opens page 1 with its top back at 500 - 7 = 493, level with row 0. Row 1
      // has its top 35 lower, at 458.
      EXPECT_EQ(row.page, static_cast<int>(i) / 10) << "row " << i;
      EXPECT_EQ(row.gameObject()->activeSelf(), row.page == shown) << "row " << i;
      // Each page starts again at the top slot, 7 pixels under the panel's top edge.
      EXPECT_FLOAT_EQ(row.background->pixelInset().y + 30.0f,
                      500.0f - 7.0f - 35.0f * static_cast<float>(i % 10))
          << "row " << i;
    }
    EXPECT_EQ(menu_->leftPanel->pageIndicator->text(), c.dots);
    // The frame hugs the selected row.
    const engine::Rect b = page->items[static_cast<size_t>(c.selected)]->background->pixelInset();
    // The frame lies 2 pixels outside the row, so it does not cover the label or the background.
    const auto& selector = *menu_->leftPanel->selector;
    EXPECT_FLOAT_EQ(selector.top->pixelInset().y, b.y + b.height + 2.0f);
    EXPECT_FLOAT_EQ(selector.bottom->pixelInset().x, b.x - 2.0f);
  }
}

// A label wider than its row loses characters from the end and gets three dots, until it stays 7
// pixels clear of the row's right edge. Labels under five characters are exempt, even in a panel
// only 20 pixels wide.
TEST_F(MassiveGuiTest, LabelsTooWideAreCutWithDots) {
  game::MassiveGuiCategory* wide = PageOf(1, "An uncommonly long label for a narrow panel");
  game::MassiveGuiCategory* tiny = menu_->CreateCategory("Tiny", "Tiny");
  menu_->leftPanel->CreateItem("Tiny", "#ffffff", "", nullptr, tiny, nullptr);
  tiny->SetAsCurrentCategory();
  menu_->leftPanel->background->SetPixelInset({100.0f, 100.0f, 20.0f, 400.0f});
  menu_->leftPanel->UpdateItemPositions();
  EXPECT_EQ(tiny->items[0]->text->text(), "<color=#ffffff>Tiny</color>")
      << "a label under five characters is never cut";

  wide->SetAsCurrentCategory();
  menu_->leftPanel->background->SetPixelInset({100.0f, 100.0f, 120.0f, 400.0f});
  menu_->leftPanel->UpdateItemPositions();
  const game::MassiveGuiPanelItem& row = *wide->items[0];
  const std::string shown = row.text->text();
  const std::string prefix = "<color=#ffffff>";
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the colour tag.
  ASSERT_EQ(shown.rfind(prefix, 0), 0u);
  // The 8 taken off the end is the length of the closing colour tag, which leaves only the visible
  // label.
  const std::string label = shown.substr(prefix.size(), shown.size() - prefix.size() - 8);
  // Three dots and at least one character of the name must remain; the checks below also take
  // three characters off the end.
  ASSERT_GE(label.size(), 4u);
  EXPECT_EQ(label.substr(label.size() - 3), "...");
  // Whatever stands before the dots must be an unchanged beginning of the full label, which ends
  // in " 1" because PageOf numbers its rows.
  EXPECT_EQ(std::string("An uncommonly long label for a narrow panel 1")
                .rfind(label.substr(0, label.size() - 3), 0),
            0u);
  EXPECT_LE(row.text->GetScreenRect().xMax(), row.background->GetScreenRect().xMax() - 7.0f);
}

// Rows that change a setting show its current value, and follow it on the next layout.
TEST_F(MassiveGuiTest, SettingRowsShowTheirLiveValue) {
  using Action = game::MassiveGuiPanelItemAction;
  // Selects the row, then makes its page current, which lays the page out and refreshes the label.
  // A preference therefore has to be set before this is called, not after.
  auto labelOf = [&](game::MassiveGuiPanelItem* row) {
    // GoogleTest's fatal assertions need a function returning void, so the lambda records the
    // failure and returns an empty string instead.
    EXPECT_NE(row, nullptr);
    if (!row) return std::string();
    for (const auto& category : menu_->categories) {
      if (category->IndexOf(row) >= 0) {
        category->SetSelectedItem(row);
        category->SetAsCurrentCategory();
      }
    }
    return row->text->text();
  };
  const std::string green = "<color=#05cb00>";
  const std::string tick = green + "\u2713</color> ";

  // With no stored value the row reads ON; a stored 0 reads OFF. The coloured value is nested
  // inside the row's own white tag, hence the two closing tags at the end.
  engine::PlayerPrefs::DeleteKey("AllowScorchMarks");
  EXPECT_EQ(labelOf(RowWith(Action::ToggleScorchMarks)),
            "<color=#ffffff>Scorch marks: " + green + "ON</color></color>");
  engine::PlayerPrefs::SetInt("AllowScorchMarks", 0);
  EXPECT_EQ(labelOf(RowWith(Action::ToggleScorchMarks)),
            "<color=#ffffff>Scorch marks: <color=#cb0000>OFF</color></color>");

  engine::PlayerPrefs::SetInt("AntiAliasingAmount", 2);
  game::MassiveGuiPanelItem* twoTimes = nullptr;
  for (const auto& category : menu_->categories) {
    for (const auto& row : category->items) {
      // Several rows share this action and differ only in the amount they carry, so both have to
      // match.
      if (row->action == Action::SetAntiAliasing && row->antiAliasingAmount == 2) {
        twoTimes = row.get();
      }
    }
  }
  EXPECT_EQ(labelOf(twoTimes),
            "<color=#ffffff>" + green + "\u2022</color> 2x Anti-aliasing</color>");
  // Rows that pick one of several choices mark the current one with a dot, while switches show ON
  // and OFF or a tick. The gamepad row is not the current device, so its label stays plain.
  EXPECT_EQ(labelOf(RowWith(Action::UseKeyboard)),
            "<color=#ffffff>" + green + "\u2022</color> Keyboard and Mouse</color>");
  EXPECT_EQ(labelOf(RowWith(Action::UseXboxGamepad)), "<color=#ffffff>Xbox Gamepad</color>");
  // The flag is flipped straight on the hero's input, past the menu, to show that the label is
  // read from the live value.
  Hero1()->input.invertDPadXAxis = true;
  EXPECT_EQ(labelOf(RowWith(Action::InvertDPadXAxis)),
            "<color=#ffffff>" + tick + "Invert D-Pad X Axis</color>");
  EXPECT_EQ(labelOf(RowWith(Action::SetLanguage)), "<color=#ffffff>" + tick + "English</color>");
}

// Gear rows compare the piece with the one worn, by the player's compare-by choice (here the
// rarity): an up arrow for better, a down arrow for worse, no mark on a tie in the inventory.
TEST_F(MassiveGuiTest, GearRowsAreMarkedAgainstWhatTheHeroWears) {
  // 501 selects rarity as the measure, so the pieces below need no attribute amounts to be
  // compared.
  engine::PlayerPrefs::SetInt("ChosenItemComparisonAttributeType", 501);
  game::Hero* hero = Hero1();
  ASSERT_NE(hero->shield.get(), nullptr);
  // The cases are built relative to the rarity of the shield already worn, so they hold whatever
  // rarity the hero starts with.
  const int worn = hero->shield->GetComponent<game::EquipmentAttributes>()->rarity;
  // The argument serves only for its type: decltype picks the component to add, and the value
  // passed in is ignored.
  auto gear = [&](auto component, int rarity) {
    engine::GameObject* go = engine::GameObject::Create("Gear");
    go->AddComponent<decltype(component)>();
    go->AddComponent<game::EquipmentAttributes>()->rarity = rarity;
    return go;
  };
  const std::string up = "<color=#00af08>\u25b2</color>";
  const std::string down = "<color=#b60000>\u25bc</color>";
  // 1 is better and -1 worse than the piece worn, 0 is the worn piece itself, and -10 means no
  // mark, here for a tie. Only 1 and -1 put an arrow in the label.
  const struct {
    engine::GameObject* item;
    int value;
  } cases[] = {
      {gear(game::Shield{}, worn + 1), 1}, {gear(game::Shield{}, worn), -10},
      {gear(game::Shield{}, 0), -1},       {gear(game::Hat{}, 1), 1},
      {hero->shield->gameObject(), 0},
  };
  // With no hat worn there is nothing to compare against, so even a hat of rarity 1 counts as
  // better.
  hero->hat = nullptr;
  for (const auto& c : cases) {
    // The hat goes on the shields page as well: it is compared by the kind of gear it is, not by
    // the page that lists it.
    game::MassiveGuiPanelItem* row =
        menu_->CreatePanelItemForEquippableObject(c.item, menu_->shieldsCat.get(), hero);
    menu_->shieldsCat->SetSelectedItem(row);
    menu_->shieldsCat->SetAsCurrentCategory();
    EXPECT_EQ(row->betterOrWorseValue, c.value) << row->textOrig;
    const std::string label = row->text->text();
    EXPECT_EQ(label.find(up) != std::string::npos, c.value == 1) << label;
    EXPECT_EQ(label.find(down) != std::string::npos, c.value == -1) << label;
    if (c.item == hero->shield->gameObject()) {
      EXPECT_NE(label.find("[Equipped]"), std::string::npos) << label;
    }
    // The page is emptied after the case, so the next piece is not listed beside the earlier ones.
    menu_->shieldsCat->DestroyPanelItems();
  }
}

// A banner fades in, holds and fades out on real time, 2.95 s in all, whatever the time scale;
// a new one starts again from transparent. Only a red one sounds the error.
TEST_F(MassiveGuiTest, AlertBannersRunOnRealTime) {
  game::MassiveGuiAlert& alert = *menu_->alert;
  // Counts the error clips over the whole run so far, so the expected numbers are running totals:
  // 0 after the green banner and 1 after the red.
  auto errors = [&] {
    int n = 0;
    for (const auto& r : harness().engine().audio().records()) n += r.clip == "Error";
    return n;
  };
  // With the time scale at 0 game time stands still, so a banner that ran on it would stay
  // transparent.
  engine::Time::SetTimeScale(0.0f);
  menu_->SlideUp();
  alert.ShowAlert("Equipped", game::AlertColor::Green, Hero1());
  EXPECT_EQ(errors(), 0);
  EXPECT_FLOAT_EQ(alert.text->color().a, 0.0f);
  harness().StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(alert.text->color().a, 1.0f);
  // The second banner arrives 1 second into the first, while that one is fully opaque, so it has
  // to restart the fade and not carry on from the old alpha.
  alert.ShowAlert("Not enough coins", game::AlertColor::Red, Hero1());
  EXPECT_EQ(errors(), 1);
  EXPECT_EQ(alert.text->text(), "Not enough coins");
  EXPECT_FLOAT_EQ(alert.text->color().a, 0.0f) << "the new banner starts from transparent";
  // 2.85 s is just short of the full 2.95 s, so the banner is still faintly visible. Another 0.2 s
  // makes 3.05 s, past the end, and its object is switched off.
  harness().StepSeconds(2.85f);
  EXPECT_TRUE(alert.gameObject()->activeSelf());
  EXPECT_GT(alert.text->color().a, 0.0f);
  harness().StepSeconds(0.2f);
  EXPECT_FALSE(alert.gameObject()->activeSelf());
  engine::Time::SetTimeScale(1.0f);
}

// Selecting a tip stores a preference named after its id, which marks it as read. The second tip
// is used because a page's first row is selected as the page is built. The count of 36 is fixed
// here, so adding or removing a tip means changing it.
TEST_F(MassiveGuiTest, TipsAreListedAndMarkedReadOnceSelected) {
  game::MassiveGuiCategory& tips = *menu_->newsCat;
  ASSERT_EQ(tips.items.size(), 36u);
  EXPECT_EQ(tips.items[0]->textOrig, game::LanguageManager::GetString("Tip_Dungeon_Title"));
  EXPECT_EQ(tips.items[0]->detailText.rfind("<size=24><color=#ffd200>", 0), 0u);
  game::MassiveGuiPanelItem& second = *tips.items[1];
  EXPECT_EQ(second.newsUpdateId, "WaypointTip.226");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("NewsUpdate_WaypointTip.226"));
  tips.SetSelectedItem(&second);
  EXPECT_EQ(engine::PlayerPrefs::GetString("NewsUpdate_WaypointTip.226"), "1");
  // A different value is planted as a marker: if selecting the tip wrote its preference again, "1"
  // would replace it.
  engine::PlayerPrefs::SetString("NewsUpdate_WaypointTip.226", "seen");
  tips.SetSelectedItem(&second);
  EXPECT_EQ(engine::PlayerPrefs::GetString("NewsUpdate_WaypointTip.226"), "seen")
      << "a tip already read is not written again";
}

// The trail follows parentCategory up from the current page and joins the titles, the second
// argument of CreateCategory, from the top down. A page without a parent shows only its own title
// and is its own root.
TEST_F(MassiveGuiTest, TheBreadcrumbNamesThePathToThePage) {
  game::MassiveGuiCategory* a = menu_->CreateCategory("A", "Alpha");
  game::MassiveGuiCategory* b = menu_->CreateCategory("B", "Beta");
  game::MassiveGuiCategory* c = menu_->CreateCategory("C", "Gamma");
  b->parentCategory = a;
  c->parentCategory = b;
  c->SetAsCurrentCategory();
  EXPECT_EQ(menu_->breadcrumbTrail->text->text(), "Alpha \u2192 Beta \u2192 Gamma");
  a->SetAsCurrentCategory();
  EXPECT_EQ(menu_->breadcrumbTrail->text->text(), "Alpha");
  EXPECT_EQ(menu_->weaponsCat->GetRootCategory(), menu_->inventoryCat.get());
  EXPECT_EQ(menu_->inventoryCat->GetRootCategory(), menu_->inventoryCat.get());
}

TEST_F(MassiveGuiTest, DestroyingRowsMovesTheSelection) {
  game::MassiveGuiCategory* page = PageOf(3);
  // The first row was selected, yet removing index 2 still moves the selection. It goes to the
  // index of the removed row, held to the new last row: three rows become two, so index 2 becomes
  // index 1, "Row 2".
  page->DestroyPanelItem(page->items[2].get());
  EXPECT_EQ(page->selectedItem->textOrig, "Row 2") << "the new last row";
  PageOf(3);
  // CreateCategory appends to the menu's list, so the page just made is the last one.
  page = menu_->categories.back().get();
  page->SetSelectedItem(page->items[1].get());
  // Removing index 1 of three lets "Row 3" move up into index 1, and the selection stays at that
  // index.
  page->DestroySelectedItem();
  EXPECT_EQ(page->selectedItem->textOrig, "Row 3") << "the row that moved up";
  game::MassiveGuiCategory* single = PageOf(1);
  // Another page is made current first, so the check below shows that emptying the page is what
  // brought it to the front.
  menu_->mainCat->SetAsCurrentCategory();
  single->DestroyPanelItem(single->items[0].get());
  EXPECT_TRUE(single->items.empty());
  EXPECT_EQ(single->selectedItem.get(), nullptr);
  EXPECT_EQ(menu_->currentCategory.get(), single) << "an emptied page is shown";
  // With no row left there is nothing to frame, so the selector is hidden and not left at its last
  // place.
  EXPECT_FALSE(menu_->leftPanel->selector->gameObject()->activeSelf());
}

TEST_F(MassiveGuiTest, RowLabelsCarryTheFontSizeAndTheStars) {
  game::MassiveGuiPanelItem* row = menu_->CreatePanelItemForEquippableObject(
      Outfit("Velvet", 3), menu_->outfitCat.get(), Hero1());
  EXPECT_EQ(row->subtextString, "\u2605\u2605\u2605");
  // With stars at 0, SetText replaces the label but leaves subtextString alone, so a row that is
  // reused for other gear keeps the earlier star line.
  row->stars = 0;
  row->SetText("Plain", "#ffffff");
  EXPECT_EQ(row->subtextString, "\u2605\u2605\u2605") << "no stars keep the old ones";
  // At font scale 1 the row text is 16 high, and the size tag wraps the colour tag.
  EXPECT_EQ(row->text->text(), "<size=16><color=#ffffff>Plain</color></size>");
}

// Rarity 6 supplies both the purple colour and the count of six stars. Adding a row selects it
// when the page was empty but does not bring the page up: the page's object stays inactive until
// it is made current.
TEST_F(MassiveGuiTest, RowsOfEquipmentShowTheRolledNameInTheRarityColourWithItsStars) {
  game::MassiveGuiCategory* page = menu_->CreateCategory("Outfits", "Outfits");
  game::MassiveGuiPanelItem* row =
      menu_->CreatePanelItemForEquippableObject(Outfit("Ghoulhide", 6), page, Hero1());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->textOrig, "Ghoulhide");
  EXPECT_EQ(row->textColor, "#b400ff");
  EXPECT_EQ(row->stars, 6);
  EXPECT_EQ(page->selectedItem.get(), row) << "a page's first row is selected";
  EXPECT_FALSE(page->gameObject()->activeSelf()) << "pages are made hidden";
}

// Rows are found by the item they stand for. With B selected at index 1, removing B brings C to
// index 1, which is selected. Removing C leaves only index 0, so the selection falls back to A.
// DestroyPanelItems then leaves no selection at all.
TEST_F(MassiveGuiTest, RemovingAnItemsRowKeepsTheSelectionAtItsPlace) {
  game::MassiveGuiCategory* page = menu_->CreateCategory("Outfits", "Outfits");
  engine::GameObject* items[3] = {Outfit("A", 1), Outfit("B", 2), Outfit("C", 3)};
  for (engine::GameObject* item : items) {
    menu_->CreatePanelItemForEquippableObject(item, page, Hero1());
  }
  page->SetSelectedItem(page->items[1].get());
  page->DestroyPanelItemBelongingToGameObject(items[1]);
  ASSERT_EQ(page->items.size(), 2u);
  EXPECT_EQ(page->selectedItem->textOrig, "C");
  page->DestroyPanelItemBelongingToGameObject(items[2]);
  EXPECT_EQ(page->selectedItem->textOrig, "A") << "the new last row";
  page->DestroyPanelItems();
  EXPECT_TRUE(page->items.empty());
  EXPECT_EQ(page->selectedItem.get(), nullptr);
}

TEST_F(MassiveGuiTest, SelectingANewItemsRowMarksItSeen) {
  game::MassiveGuiCategory* page = menu_->CreateCategory("Outfits", "Outfits");
  engine::GameObject* loot = Outfit("Loot", 2);
  loot->GetComponent<game::EquipmentAttributes>()->isNew = true;
  // The old piece is added first so that it takes the page's automatic selection. The loot's row
  // then exists without being selected, and its mark is still set until SetSelectedItem is called.
  menu_->CreatePanelItemForEquippableObject(Outfit("Old", 1), page, Hero1());
  game::MassiveGuiPanelItem* row = menu_->CreatePanelItemForEquippableObject(loot, page, Hero1());
  EXPECT_TRUE(loot->GetComponent<game::EquipmentAttributes>()->isNew);
  page->SetSelectedItem(row);
  EXPECT_FALSE(loot->GetComponent<game::EquipmentAttributes>()->isNew);
}

// The log is searched for this exact text, so the warning and the test have to be changed
// together.
TEST_F(MassiveGuiTest, ANamelessRowIsReported) {
  menu_->leftPanel->CreateItem("", "#ffffff", "", nullptr, menu_->weaponsCat.get(), nullptr);
  EXPECT_TRUE(harness().LogContains("WARNING: itemName param for CreateItem has 0 length."));
}

// Width and height are divided by their greatest common divisor: 1920 and 1080 by 120 give 16:9.
// The exception is 8:5, which is reported as 16:10: 1680 and 1050 divided by 210 give 8 and 5. The
// method is static, so no scene is started.
TEST(MassiveGuiPanelItemTest, AspectRatiosAreTheSmallestWholeRatio) {
  const struct {
    int width, height;
    const char* ratio;
  } cases[] = {{1920, 1080, "16:9"}, {1680, 1050, "16:10"}, {1280, 800, "16:10"},
               {1024, 768, "4:3"},   {1280, 1024, "5:4"},   {1440, 960, "3:2"}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::MassiveGuiPanelItem::GetAspectRatioFromResolution({c.width, c.height, 60}),
              c.ratio)
        << c.width << "x" << c.height;
  }
}

TEST(MassiveGuiPriceTest, RareGoodsCostExtra) {
  game::EquipmentAttributes attributes;
  // The index is the rarity. From 3 to 7 the extra price is 200 times the square of the rarity
  // less 2: rarity 3 gives 200 * 1, rarity 5 gives 200 * 9 = 1800 and rarity 7 gives 200 * 25 =
  // 5000. Rarities 0 to 2 cost nothing extra, and neither does 8.
  const int surcharges[] = {0, 0, 0, 200, 800, 1800, 3200, 5000, 0};
  for (int rarity = 0; rarity <= 8; ++rarity) {
    attributes.rarity = rarity;
    EXPECT_EQ(game::MassiveGui::GetExtraCoinCostWhenBuyingSomething(&attributes),
              surcharges[rarity])
        << "rarity " << rarity;
  }
  EXPECT_EQ(game::MassiveGui::GetExtraCoinCostWhenBuyingSomething(nullptr), 0);
}

}  // namespace

namespace {

using Action = game::MassiveGuiPanelItemAction;

// The menu open over the town, driven with keys as a player would.
class MassiveGuiActionsTest : public gametest::GameSceneTest {
 public:  // the case tables below reach the helpers
  // The town is built and runs for a second before Escape is pressed, and the 0.35 s after it
  // gives the menu time to slide up. The tests rely on it being open, because their key presses go
  // to whichever row is selected.
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(1.0f);
    menu_ = UI()->massiveGui.get();
    ASSERT_NE(menu_, nullptr);
    Tap(engine::KeyCode::Escape);
    harness().StepSeconds(0.35f);
    ASSERT_TRUE(menu_->IsVisible());
  }

  // Two further frames let the menu act on the key and lay its texts out again before a test reads
  // them.
  void Tap(int key) {
    harness().TapKey(key);
    harness().Step(2);
  }
  // Shows the row's page with the row selected.
  void Select(game::MassiveGuiPanelItem* row) {
    // The fatal check leaves only this helper, so after a null row the calling test carries on
    // with whatever was selected before.
    ASSERT_NE(row, nullptr);
    for (const auto& category : menu_->categories) {
      if (category->IndexOf(row) >= 0) {
        category->SetAsCurrentCategory();
        category->SetSelectedItem(row);
      }
    }
  }
  // Pages are searched in the order they were made, so rows of the menu's own tree come before
  // those added by a test. Null means that nothing matched.
  game::MassiveGuiPanelItem* RowWhere(const std::function<bool(game::MassiveGuiPanelItem&)>& is) {
    for (const auto& category : menu_->categories) {
      for (const auto& row : category->items) {
        if (row && is(*row)) return row.get();
      }
    }
    return nullptr;
  }
  game::MassiveGuiPanelItem* ActionRow(Action action) {
    return RowWhere([action](game::MassiveGuiPanelItem& row) { return row.action == action; });
  }
  // A row the menu tree of this build does not offer, on a page of its own.
  game::MassiveGuiPanelItem* ExtraRow(Action action) {
    // A new page is made on each call, so the extra row is the only one on it and takes the
    // selection. The action is filled in after the row is made, which leaves the label as plain
    // "Extra".
    game::MassiveGuiCategory* page = menu_->CreateCategory("Extra", "Extra");
    page->parentCategory = menu_->mainCat;
    game::MassiveGuiPanelItem* row =
        menu_->leftPanel->CreateItem("Extra", "#ffffff", "", nullptr, page, nullptr);
    row->action = action;
    return row;
  }
  int StoredOnDisk(const char* key) const {
    // A second store is loaded from the data folder, so it sees only what has really been written
    // to disk and not what the running game holds in memory. The const_cast is there because
    // harness() is not const. -99 stands for a missing key.
    engine::PrefsStore disk(const_cast<MassiveGuiActionsTest*>(this)->harness().dataDir());
    disk.Load();
    return disk.GetInt(key, -99);
  }

  game::MassiveGui* menu_ = nullptr;
};

// Every settings row writes its preference to disk at once, from whatever it held before.
TEST_F(MassiveGuiActionsTest, SettingsRowsWriteTheirPreferenceAtOnce) {
  // The row is given as a function because it can be made or looked up only once the menu exists
  // and the case's starting value is stored. Switches use two encodings: auto-equip, device
  // selection and wheel navigation store -1 for off, while vibration, XInput and scorch marks
  // store 0. For device selection, 0 means unset and the first press turns it on.
  const struct {
    const char* name;
    std::function<game::MassiveGuiPanelItem*(MassiveGuiActionsTest&)> row;
    std::string key;
    int before;  // -100: absent
    int after;
  } cases[] = {
      {"auto-equip on to off", [](auto& t) { return t.ExtraRow(Action::ToggleAutoEquipOnOrOff); },
       "AutoEquipBetterLoot", 1, -1},
      {"auto-equip off to on", [](auto& t) { return t.ExtraRow(Action::ToggleAutoEquipOnOrOff); },
       "AutoEquipBetterLoot", -1, 1},
      {"compare by crit chance",
       [](auto& t) {
         // Rows for the different attributes share one action, so the attribute number tells them
         // apart.
         return t.RowWhere([](auto& r) {
           return r.action == Action::SelectAttributeForItemComparison &&
                  r.autoEquip_EquipmentAttributeType == 102;
         });
       },
       "ChosenItemComparisonAttributeType", 501, 102},
      {"automatic device selection",
       [](auto& t) { return t.menu_->autoSelectControllerInputPanelItem.get(); },
       "AutomaticallySelectControllerIfDetected", 1, -1},
      {"automatic device selection from unset",
       [](auto& t) { return t.menu_->autoSelectControllerInputPanelItem.get(); },
       "AutomaticallySelectControllerIfDetected", 0, 1},
      {"up/down walks the wheel",
       [](auto& t) { return t.menu_->upDownNavigatesWeaponWheelPanelItem.get(); },
       "UpDownNavigatesWeaponWheel", -1, 1},
      {"4x anti-aliasing",
       [](auto& t) {
         return t.RowWhere([](auto& r) {
           return r.action == Action::SetAntiAliasing && r.antiAliasingAmount == 4;
         });
       },
       "AntiAliasingAmount", 0, 4},
      {"vibration off", [](auto& t) { return t.ExtraRow(Action::AllowVibration); },
       "Hero0_AllowVibration", 1, 0},
      {"vibration on", [](auto& t) { return t.ExtraRow(Action::AllowVibration); },
       "Hero0_AllowVibration", 0, 1},
      {"60 frames a second",
       [](auto& t) {
         return t.RowWhere([](auto& r) { return r.action == Action::SetTargetFps_Sixty; });
       },
       "TargetFPS", -1, 60},
      {"30 frames a second", [](auto& t) { return t.ExtraRow(Action::SetTargetFps_Thirty); },
       "TargetFPS", -1, 30},
      {"XInput off", [](auto& t) { return t.ExtraRow(Action::ToggleXInput); }, "EnableXInput", 1,
       0},
      {"XInput on", [](auto& t) { return t.ExtraRow(Action::ToggleXInput); }, "EnableXInput", 0, 1},
      {"scorch marks off", [](auto& t) { return t.ExtraRow(Action::ToggleScorchMarks); },
       "AllowScorchMarks", 1, 0},
      {"scorch marks on", [](auto& t) { return t.ExtraRow(Action::ToggleScorchMarks); },
       "AllowScorchMarks", 0, 1},
      {"scorch marks never set", [](auto& t) { return t.ExtraRow(Action::ToggleScorchMarks); },
       "AllowScorchMarks", -100, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A missing key is a case of its own, different from a stored 0, so the key has to be deleted
    // and not set.
    if (c.before == -100) {
      engine::PlayerPrefs::DeleteKey(c.key);
    } else {
      engine::PlayerPrefs::SetInt(c.key, c.before);
    }
    // The alert of the previous case would otherwise still be there, and the scorch marks case
    // that expects no text at all would fail.
    menu_->alertText.clear();
    game::MassiveGuiPanelItem* row = c.row(*this);
    Select(row);
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -99), c.after);
    // Memory and disk are checked apart: a preference that was set but not yet saved would pass
    // the line above and fail here.
    EXPECT_EQ(StoredOnDisk(c.key.c_str()), c.after);
    if (c.key == "EnableXInput") {
      EXPECT_EQ(menu_->alertText, std::string(c.after == 1 ? "XInput ENABLED" : "XInput DISABLED") +
                                      "\nRestart Ashcrondel to apply.");
    }
    if (c.key == "AllowScorchMarks") {
      // The alert names the new state; a first write says nothing.
      EXPECT_EQ(menu_->alertText, c.before == -100 ? ""
                                  : c.after == 1   ? "Scorch marks ON"
                                                   : "Scorch marks OFF");
    }
  }
  // These see the last case that touched the engine: the 4x row is the only anti-aliasing case,
  // and the 30 frames row comes after the 60 one. Changing the order of the table changes what to
  // expect.
  EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

// The settings record's switches are saved in the settings file as they flip.
TEST_F(MassiveGuiActionsTest, RecordRowsSaveTheSettingsFile) {
  // This is a reference to the live record, so it shows the new value after the key press without
  // being fetched again.
  game::SavedSettings& settings = game::SettingsManager::Global->savedSettings;
  const bool locked = settings.lockCursorToWindow;
  Select(ExtraRow(Action::ToggleLockCursorToWindow));
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(settings.lockCursorToWindow, !locked);
  // Reads the settings back from the file, which shows that the flip was saved and not only made
  // in memory.
  EXPECT_EQ(game::FileLoader::GetSavedSettings(game::DataLocation::Disk).lockCursorToWindow,
            !locked);
  EXPECT_NE(menu_->rightPanel->details->text().find(locked ? "OFF" : "ON"), std::string::npos);

  const bool blood = settings.allowBlood;
  // Counting the log lines before and after shows that one press writes the file exactly once.
  const size_t writes = harness().LogCount("SavedSettings written to: ");
  Select(ExtraRow(Action::ToggleAllowBlood));
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(settings.allowBlood, !blood);
  EXPECT_EQ(harness().LogCount("SavedSettings written to: "), writes + 1);
  EXPECT_EQ(menu_->alertText, blood ? "Blood DISABLED" : "Blood ENABLED");
}

// The four axis inversions flip the hero's binding and rewrite its bindings file.
TEST_F(MassiveGuiActionsTest, InversionRowsFlipTheHerosBindings) {
  game::HeroInput& input = Hero1()->input;
  // The table holds pointers into the hero's live input, so the loop can read a flag before and
  // after the press without knowing which binding it is.
  const struct {
    Action action;
    bool* flag;
  } cases[] = {
      {Action::InvertDPadXAxis, &input.invertDPadXAxis},
      {Action::InvertDPadYAxis, &input.invertDPadYAxis},
      {Action::InvertThumbstickXAxis, &input.invertThumbstickXAxis},
      {Action::InvertThumbstickYAxis, &input.invertThumbstickYAxis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(game::ToString(c.action));
    const bool before = *c.flag;
    // The count is taken just before each press, so saves made earlier in the scene or by the
    // previous case do not matter.
    const size_t saves = harness().LogCount("saved successfully");
    Select(RowWhere([&](auto& r) { return r.action == c.action; }));
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(*c.flag, !before);
    EXPECT_EQ(harness().LogCount("saved successfully"), saves + 1);
  }
}

// Left and right step the two volume rows; confirm walks up and wraps from 10 to 0. The
// music's sources follow the level at once, and the details show it as a bar.
TEST_F(MassiveGuiActionsTest, VolumeRowsStepWithLeftRightAndConfirm) {
  game::VolumeManager& volume = *game::VolumeManager::Global;
  // The level is set by hand to a known start. From 7, confirm gives 8 and two steps right give
  // 10. A third step right stays at 10, confirm wraps to 0 and left stays at 0. Confirm then gives
  // 1 and the D key, which works like the right arrow, gives 2.
  volume.musicLevel = 7;
  Select(menu_->musicPanelItem.get());
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(volume.musicLevel, 8);
  Tap(engine::KeyCode::RightArrow);
  Tap(engine::KeyCode::RightArrow);
  EXPECT_EQ(volume.musicLevel, 10);
  Tap(engine::KeyCode::RightArrow);
  EXPECT_EQ(volume.musicLevel, 10) << "clamped";
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(volume.musicLevel, 0);
  Tap(engine::KeyCode::LeftArrow);
  EXPECT_EQ(volume.musicLevel, 0);
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(volume.musicLevel, 1) << "confirm at 0 walks up";
  Tap('d');
  EXPECT_EQ(volume.musicLevel, 2);
  EXPECT_EQ(StoredOnDisk("MusicVolumeLevel"), 2);
  // Level 2 of 10 is a factor of 0.2 on the volume the source started with. The two lists run side
  // by side, so index i must mean the same source in both.
  for (size_t i = 0; i < volume.musicAudioSources.size(); ++i) {
    EXPECT_FLOAT_EQ(volume.musicAudioSources[i]->volume(), 0.2f * volume.origMusicVolumes[i]);
  }
  const std::string square = "\u25a0";
  const std::string dark = "<color=#000000>\u25a0</color>";
  // The bar has ten squares: two in the ordinary colour for the level and eight black ones for the
  // rest.
  std::string bar = " - [ " + square + square;
  for (int i = 0; i < 8; ++i) bar += dark;
  bar += " ] +";
  EXPECT_NE(menu_->rightPanel->details->text().find(bar), std::string::npos)
      << menu_->rightPanel->details->text();

  volume.sfxLevel = 10;
  Select(menu_->soundEffectsPanelItem.get());
  Tap(engine::KeyCode::LeftArrow);
  EXPECT_EQ(volume.sfxLevel, 9);
  Tap('a');
  EXPECT_EQ(volume.sfxLevel, 8);
  EXPECT_EQ(StoredOnDisk("SfxVolumeLevel"), 8);

  // Elsewhere left and right do nothing.
  Select(menu_->autoSelectControllerInputPanelItem.get());
  // This row has no level to step, so both volumes must keep the values set above, 2 and 8.
  Tap(engine::KeyCode::LeftArrow);
  EXPECT_EQ(volume.musicLevel, 2);
  EXPECT_EQ(volume.sfxLevel, 8);
}

// Confirming a punishment row in the open menu switches that punishment on for the run and
// again off.
TEST_F(MassiveGuiActionsTest, ConfirmingAPunishmentRowTogglesIt) {
  // The punisher is made from its prefab, and Init has to run before punishmentsCat is used,
  // because the page is dereferenced right after.
  engine::GameObject* go = engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->punisher());
  ASSERT_NE(go, nullptr);
  auto* punisher = go->GetComponent<game::Punisher>();
  punisher->Init(Hero1());
  game::MassiveGuiCategory& page = *punisher->punishmentsCat;
  page.SetAsCurrentCategory();
  const int before = punisher->finalPunishments.activeCount;
  // The page starts on its first row, so one step down lands on items[1], the punishment that is
  // toggled.
  Tap(engine::KeyCode::DownArrow);
  game::MassiveGuiPanelItem* row = page.selectedItem.get();
  ASSERT_EQ(row, page.items[1].get());
  Tap(engine::KeyCode::Return);
  EXPECT_TRUE(row->punishment()->isEnabled);
  EXPECT_EQ(punisher->finalPunishments.activeCount, before + 1);
  EXPECT_EQ(menu_->alertText, game::LanguageManager::GetString("MassiveGui_PunishmentACTIVATED"));
  // The second press below depends on this: if the selection moved, it would toggle another
  // punishment and the count would not come back.
  EXPECT_EQ(page.selectedItem.get(), row) << "the selection stays on the row";
  Tap(engine::KeyCode::Return);
  EXPECT_FALSE(row->punishment()->isEnabled);
  EXPECT_EQ(punisher->finalPunishments.activeCount, before);
}

// A held key moves once at the press, again 0.26 s later, then every 0.08 s, on real time
// while the game is paused; Up on the first row wraps to the last.
TEST_F(MassiveGuiActionsTest, AHeldKeyRepeatsAfterAPause) {
  game::MassiveGuiCategory* page = menu_->CreateCategory("Long list", "Long list");
  page->parentCategory = menu_->mainCat;
  // Thirty rows leave room for the whole hold: the 0.6 s below gives about six moves, so the
  // selection cannot wrap while the times are being taken.
  for (int i = 0; i < 30; ++i) {
    menu_->leftPanel->CreateItem("Row " + std::to_string(i + 1), "#ffffff", "", nullptr, page,
                                 nullptr);
  }
  page->SetAsCurrentCategory();
  ASSERT_EQ(page->IndexOf(page->selectedItem.get()), 0);
  harness().Step();
  harness().KeyDown(engine::KeyCode::DownArrow);
  harness().Step();
  // The clock starts after the frame that handled the press, so that first move counts as time 0.
  const float pressed = engine::Time::realtimeSinceStartup();
  std::vector<float> moves = {0.0f};
  int at = page->IndexOf(page->selectedItem.get());
  EXPECT_EQ(at, 1);
  // The moves should come at about 0, 0.26, 0.34, 0.42, 0.50 and 0.58 s, which is enough for
  // several repeat intervals to be compared.
  while (engine::Time::realtimeSinceStartup() - pressed < 0.6f) {
    harness().Step();
    const int now = page->IndexOf(page->selectedItem.get());
    if (now != at) moves.push_back(engine::Time::realtimeSinceStartup() - pressed);
    at = now;
  }
  harness().KeyUp(engine::KeyCode::DownArrow);
  // Moves can happen only on a frame, so a time may be off by up to one sixtieth of a second.
  const float frame = 1.0f / 60.0f;
  ASSERT_GE(moves.size(), 4u);
  EXPECT_NEAR(moves[1], 0.26f, frame);
  for (size_t i = 2; i < moves.size(); ++i) EXPECT_NEAR(moves[i] - moves[i - 1], 0.08f, frame);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

  // The release needs frames of its own, or the taps below could be taken as part of the held key.
  harness().Step(2);
  page->SetSelectedItem(page->items.front().get());
  Tap(engine::KeyCode::UpArrow);
  EXPECT_EQ(page->selectedItem.get(), page->items.back().get());
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(page->selectedItem.get(), page->items.front().get());
}

// A player lowers the music in the menu; the next start over the same data folder shows the
// lowered level and plays at it.
TEST_F(MassiveGuiActionsTest, ALoweredMusicLevelHoldsAfterARestart) {
  Tap(engine::KeyCode::Return);  // the first row opens the options
  game::MassiveGuiCategory* options = menu_->currentCategory.get();
  ASSERT_EQ(options->parentCategory.get(), menu_->mainCat.get());
  // The audio page is found from the music row upwards, through the page component among its
  // parents, so the test does not depend on the page's title or position.
  game::MassiveGuiCategory* audio =
      menu_->musicPanelItem->GetComponentInParent<game::MassiveGuiCategory>();
  ASSERT_NE(audio, nullptr);
  // Steps down until the row that opens the audio page is selected. The limit of ten makes a
  // missing row fail at the check after the loop and not run forever.
  for (int i = 0; i < 10 && options->selectedItem->categoryToActivate.get() != audio; ++i) {
    Tap(engine::KeyCode::DownArrow);
  }
  Tap(engine::KeyCode::Return);
  ASSERT_EQ(menu_->currentCategory.get(), audio);
  ASSERT_EQ(audio->selectedItem.get(), menu_->musicPanelItem.get());
  // The level is compared with what the game started at, which has to be at least 2 for both steps
  // to count.
  const int before = game::VolumeManager::Global->musicLevel;
  Tap(engine::KeyCode::LeftArrow);
  Tap(engine::KeyCode::LeftArrow);
  EXPECT_EQ(game::VolumeManager::Global->musicLevel, before - 2);
  for (int i = 0; i < 3; ++i) Tap(engine::KeyCode::Escape);  // to the options, the main menu, away
  harness().StepSeconds(0.35f);
  EXPECT_FALSE(menu_->IsVisible());

  // The second game shares only the data folder with the first, so the level it comes up with must
  // have been read from disk.
  engine::testing::HarnessOptions options2 = Options();
  options2.dataDir = harness().dataDir();
  engine::testing::Harness next(options2);
  next.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(next);
  next.StepSeconds(1.0f);
  // Global is read again after the new scene has started, so the manager checked is the current
  // one.
  game::VolumeManager& volume = *game::VolumeManager::Global;
  EXPECT_EQ(volume.musicLevel, before - 2);
  EXPECT_FALSE(volume.musicAudioSources.empty()) << "the town plays music";
  for (size_t i = 0; i < volume.musicAudioSources.size(); ++i) {
    EXPECT_FLOAT_EQ(volume.musicAudioSources[i]->volume(),
                    static_cast<float>(before - 2) * 0.1f * volume.origMusicVolumes[i]);
  }
  game::MassiveGui* menu = game::MyUI::GetUI()->massiveGui.get();
  game::MassiveGuiCategory* page =
      menu->musicPanelItem->GetComponentInParent<game::MassiveGuiCategory>();
  page->SetAsCurrentCategory();
  page->SetSelectedItem(menu->musicPanelItem.get());
  // The menu is not opened in the second game, so the details are filled by a direct call.
  menu->rightPanel->UpdateDetails(menu->hero.get());
  const std::string details = menu->rightPanel->details->text();
  std::string squares;
  // The run of squares is matched between the opening bracket and the first black tag, so one
  // square too many or too few would fail.
  for (int i = 0; i < before - 2; ++i) squares += "\u25a0";
  EXPECT_NE(details.find(" - [ " + squares + "<color=#000000>"), std::string::npos) << details;
}

// The high-score row hands over to the table for the hero's kitten count and closes the menu.
TEST_F(MassiveGuiActionsTest, TheHighScoreRowShowsTheTable) {
  Hero1()->kittensSacrificed = 3;
  Select(ActionRow(Action::ShowHighScores));
  Tap(engine::KeyCode::Return);
  game::HighScoresGUI* table = UI()->highScoresGUI.get();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->gameObject()->activeInHierarchy());
  EXPECT_EQ(table->currentKittenNumber, 3);
  // The menu is still on its way down two frames after the key, so the test asks whether it is
  // sliding and not whether it has gone.
  EXPECT_TRUE(menu_->slidingDown);
}

// The font-size row steps the scale 1, 2, 3 and round to 1, writing it at once; the title,
// crumbs, actions line, row labels and room name all follow, and the frame's own layout pass
// keeps the title at the scale's size. A new game scene starts at scale 1 again.
TEST_F(MassiveGuiActionsTest, TheFontSizeRowStepsEveryMenuTextTogether) {
  game::MassiveGuiPanelItem* row = ExtraRow(Action::ChangeFontSize);
  Select(row);
  // The room name belongs to the HUD and not to the menu, so it shows that the scale reaches texts
  // outside the menu too.
  engine::ScreenText* roomName = UI()->roomName->GetComponent<engine::ScreenText>();
  ASSERT_NE(roomName, nullptr);
  // Starting from scale 1, four presses give 2, 3, 1 and 2. Ending on 2 matters for the restart
  // below, where the stored value has to differ from the scale the new scene starts with.
  for (int expected : {2, 3, 1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(expected));
    Tap(engine::KeyCode::Return);
    harness().Step(2);  // the layout runs again over what the helper set
    EXPECT_EQ(game::FontSizeHelper::fontScale, expected);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FontScale", -99), expected);
    EXPECT_EQ(StoredOnDisk("FontScale"), expected);
    // The sizes are plain multiples of those at scale 1: 32 for the title, 14 for the crumbs and
    // actions, 16 for row labels and the room name. At scale 3 the title is 96.
    EXPECT_EQ(menu_->titleText->fontSize(), 32 * expected);
    EXPECT_EQ(menu_->titleTextShadow->fontSize(), 32 * expected);
    EXPECT_EQ(menu_->breadcrumbTrail->text->fontSize(), 14 * expected);
    EXPECT_EQ(menu_->actions->fontSize(), 14 * expected);
    EXPECT_EQ(row->text->fontSize(), 16 * expected);
    EXPECT_EQ(roomName->fontSize(), 16 * expected);
  }

  engine::testing::HarnessOptions again = Options();
  again.dataDir = harness().dataDir();
  // A new game over the same data folder finds the stored 2 but does not apply it: the scale in
  // use and the stored choice are separate values.
  engine::testing::Harness next(again);
  next.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(next);
  next.StepSeconds(1.0f);
  EXPECT_EQ(game::FontSizeHelper::fontScale, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FontScale", -99), 2) << "the choice stays stored";
}

// A gamepad row without a connected controller leaves the input type as it was.
TEST_F(MassiveGuiActionsTest, AGamepadRowWithoutAControllerSaysSo) {
  // The hero starts on the keyboard, and both presses must leave it there: the alert takes the
  // place of the switch.
  for (Action action : {Action::UseXboxGamepad, Action::UsePlayStationGamepad}) {
    Select(ActionRow(action));
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(menu_->alertText,
              game::LanguageManager::GetString("MassiveGui_NoControllerConnected"));
    EXPECT_EQ(Hero1()->GetPlayerInputType(), game::LocalCoopSetupInputType::Keyboard);
  }
}

// Starting a challenge marks the quick restart, makes it the current challenge and stops the
// menu's input until the new run begins.
TEST_F(MassiveGuiActionsTest, AChallengeRowStartsTheChallenge) {
  game::MassiveGuiPanelItem* row = ActionRow(Action::StartChallenge);
  ASSERT_NE(row, nullptr);
  Select(row);
  Tap(engine::KeyCode::Return);
  const game::ChallengeManager* manager = game::ChallengeManager::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->transitioningIntoChallenge);
  EXPECT_EQ(manager->currentChallenge.type, row->challenge.type);
  EXPECT_NE(engine::GameObject::FindWithTag(game::tags::kQuickRestart), nullptr);
  // The page and selection are noted after the challenge has started, so any change the key below
  // made would show.
  game::MassiveGuiCategory* page = menu_->currentCategory.get();
  game::MassiveGuiPanelItem* selected = page->selectedItem.get();
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(page->selectedItem.get(), selected) << "the menu takes no more input";
}

// A developer row runs its console operation and names it in the alert.
TEST_F(MassiveGuiActionsTest, DeveloperRowsRunTheirOperation) {
  game::MassiveGuiPanelItem* row = ExtraRow(Action::ForceItemRarity6);
  Select(row);
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(game::DevConsole::Global->forceItemRarity, 6);
  EXPECT_EQ(menu_->alertText, "Item rarity set to 6");
  // The same row is used again without selecting it anew, which works because the action is read
  // when the key is pressed and not when the row is made.
  row->action = Action::SetMonsterDensity;
  row->setMonsterDensity = 40;
  Tap(engine::KeyCode::Return);
  EXPECT_EQ(game::DevConsole::Global->monstersToSpawn, 40);
  EXPECT_EQ(menu_->alertText, "Monster Density: 40");
}

// Every row of the settings table, confirmed twice: a switch flips its value and back, a
// choice holds the row's value, and a row that shows its value in its label shows the change.
TEST_F(MassiveGuiActionsTest, EverySettingsRowChangesWhatItsLabelShows) {
  game::Hero* hero = Hero1();
  // The loop runs over the menu's own table, so a setting added there is tested here without a new
  // case.
  for (const game::MassiveGuiSetting& setting : game::MassiveGuiSettings()) {
    SCOPED_TRACE(game::ToString(setting.action));
    // A gamepad row needs a controller, which the headless run has not got.
    if (setting.needsController) continue;
    game::MassiveGuiPanelItem* row = ExtraRow(setting.action);
    // rowValue points to the row field that holds the choice; a row of the real tree has it filled
    // in, but the extra row has to be given one.
    if (setting.rowValue) row->*setting.rowValue = 2;
    // Settings with a stored key start from their off value, so the first press has a known
    // direction.
    if (setting.key) engine::PlayerPrefs::SetInt(setting.key, setting.off);
    // 45 is neither of the rates the rows offer, 30 and 60, so a press is sure to change the
    // value.
    if (setting.store == game::SettingStore::FrameRate) engine::Application::SetTargetFrameRate(45);
    const int32_t before = game::ReadSetting(setting, *row, hero);
    const std::string labelBefore = menu_->leftPanel->LiveLabel(*row, "Extra");
    Select(row);
    Tap(engine::KeyCode::Return);
    const int32_t after = game::ReadSetting(setting, *row, hero);
    const int32_t on = game::OnValueOf(setting, *row);
    // The condition groups as (choice or before differs from on): a choice ends at its on value,
    // and so does a switch that was not on yet. Only a switch that was already on goes to off.
    EXPECT_EQ(after, setting.choice || before != on ? on : setting.off) << "from " << before;
    if (setting.key) {
      EXPECT_EQ(StoredOnDisk(setting.key), after);
    }
    // Rows with a fixed label are left out, and so is a press that changed nothing, since the
    // label then has no reason to differ.
    if (setting.shows != game::SettingShows::BuiltLabel && before != after) {
      EXPECT_NE(menu_->leftPanel->LiveLabel(*row, "Extra"), labelBefore);
    }
    Tap(engine::KeyCode::Return);
    // A second press leaves a choice where it is and takes a switch back to where it started.
    EXPECT_EQ(game::ReadSetting(setting, *row, hero), setting.choice ? after : before);
  }
}

class MassiveGuiSmallWindowTest : public gametest::GameSceneTest {
 protected:
  // The window size goes in through the base class, so it is in force before the scene starts and
  // the menu is first laid out.
  MassiveGuiSmallWindowTest() : GameSceneTest(OptionsAt(640, 360)) {}
};

// On a small window a long label is cut; while its row is selected it scrolls, a character at
// a time, until its end shows, holds there, and starts over. Every step fits the row, and the
// row reads cut from its start again once the selection moves on.
TEST_F(MassiveGuiSmallWindowTest, TheSelectedRowScrollsItsCutLabelThroughToItsEnd) {
  StartGameScene();
  BuildTheTown();
  harness().StepSeconds(1.0f);
  game::MassiveGui& menu = *UI()->massiveGui;
  harness().TapKey(engine::KeyCode::Escape);
  harness().StepSeconds(0.35f);
  ASSERT_TRUE(menu.IsVisible());
  // The name ends in three dots of its own, so dots at the end of the label do not show that it
  // was cut. The test compares it with the whole name instead.
  const std::string whole = "Auto-equip and Item Comparison...";
  game::MassiveGuiCategory* page = menu.CreateCategory("Game Options", "Game Options");
  game::MassiveGuiPanelLeft& panel = *menu.leftPanel;
  panel.CreateItem(whole, "#ffffff", "", nullptr, page, nullptr);
  panel.CreateItem("Scorch marks", "#ffffff", "", nullptr, page, nullptr);
  page->SetAsCurrentCategory();
  panel.UpdateItemPositions();
  game::MassiveGuiPanelItem& row = *page->items[0];
  // Strips the colour tag at the start and its 8-character closing tag from the end, as the row
  // shows them after a layout.
  const auto label = [&row] {
    const std::string shown = row.text->text();
    const std::string prefix = "<color=#ffffff>";
    return shown.substr(prefix.size(), shown.size() - prefix.size() - 8);
  };
  const std::string first = label();
  ASSERT_NE(first, whole) << "the label is cut on this window";

  bool reachedTheEnd = false;
  bool startedOver = false;
  std::string last = first;
  const float limit = row.background->GetScreenRect().xMax() - 7.0f;
  // At 60 frames a second this allows twelve seconds, so a label that never starts over ends the
  // loop and fails below.
  for (int frame = 0; frame < 60 * 12 && !startedOver; ++frame) {
    harness().Step();
    const std::string now = label();
    EXPECT_LE(row.text->GetScreenRect().xMax(), limit) << now;
    // A scrolled label begins with three dots, so the rest of it is compared with the end of the
    // full name. The search comes first for a reason: it makes sure the rest is no longer than the
    // name, and without it the subtraction of sizes could wrap below zero.
    const bool atTheEnd = now.size() > 3 && whole.find(now.substr(3)) != std::string::npos &&
                          whole.substr(whole.size() - (now.size() - 3)) == now.substr(3);
    reachedTheEnd = reachedTheEnd || atTheEnd;
    // The start only counts once the end has been seen, because the label also reads like this
    // during the first hold.
    startedOver = reachedTheEnd && now == first;
    if (now != last && !startedOver) {
      EXPECT_EQ(now.rfind("...", 0), 0u) << "a scrolled label shows where it was cut: " << now;
    }
    last = now;
  }
  EXPECT_TRUE(reachedTheEnd) << "the label's end shows";
  EXPECT_TRUE(startedOver) << "and it starts over";

  // Scrolled a while, then the selection moves on: the row reads from its start again.
  harness().StepSeconds(game::MassiveGuiPanelLeft::kTickerHoldSeconds + 0.5f);
  ASSERT_NE(label(), first);
  page->SetSelectedItem(page->items[1].get());
  // One frame is enough for the row that lost the selection to be cut from its start again, and
  // the shared shift goes back to 0 with it.
  harness().Step();
  EXPECT_EQ(label(), first);
  EXPECT_EQ(panel.tickerShift, 0);
}

}  // namespace
