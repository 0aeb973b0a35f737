/*
 * Checks the text that the menu's right-hand panel builds for a selected row: the two columns of
 * traits and statistics, and the dated lines of achievements and challenges. The first test goes
 * through the live menu, selecting a row and reading back the two text components after
 * UpdateDetails. The second calls the panel's static text builders, so it needs data in the
 * achievement manager or in a bare row, but no selection.
 */
#include "game/menu/MassiveGuiPanelRight.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/Screen.h"
#include "engine/render/ScreenScaler.h"
#include "engine/render/ScreenText.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/progression/LocalAchievementManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::LanguageManager;
using game::MassiveGuiPanelRight;

// 5 March 2027, noon.
constexpr double kFifthOfMarch = 1804248000.0;

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

class MassiveGuiPanelRightTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step(1);
    menu_ = UI()->massiveGui.get();
    ASSERT_NE(menu_, nullptr);
  }
  // UpdateDetails is handed only the hero, so the row must be selected on its page first. Calling
  // it directly means no frame has to run before the texts are read.
  void Show(game::MassiveGuiPanelItem* row) {
    ASSERT_NE(row, nullptr);
    for (const auto& category : menu_->categories) {
      if (category->IndexOf(row) >= 0) {
        category->SetAsCurrentCategory();
        category->SetSelectedItem(row);
      }
    }
    menu_->rightPanel->UpdateDetails(Hero1());
  }
  std::string Text() const { return menu_->rightPanel->details->text(); }
  std::string Values() const { return menu_->rightPanel->text2->text(); }

  game::MassiveGui* menu_ = nullptr;
};

// Traits add the hero's own amounts to the gear's; the last rows of both lists show only on
// screens taller than 600 pixels.
TEST_F(MassiveGuiPanelRightTest, TraitsAndStatisticsFillTwoColumns) {
  game::Hero* hero = Hero1();
  hero->passives.critChance = 3;
  hero->passives.gear_critChance = 2;
  hero->stats->itemsSold = 1234;
  // The rows follow the screen layer's own height: without the scaler that is the screen's.
  engine::GameObject::Find("/UI")->GetComponent<engine::ScreenScaler>()->SetEnabled(false);
  // The two heights stand on either side of the limit, which is strict: at 600 the trait list ends
  // with health on kill, at 601 with lightning resist.
  for (int height : {600, 601}) {
    SCOPED_TRACE(height);
    engine::Screen::SetResolution(1280, height, false);
    Show(menu_->traitsPanelItem.get());
    // The hero's 3 and the gear's 2 make 5; the line break ties the match to the start of a row.
    EXPECT_NE(Values().find("\n+5%"), std::string::npos);
    EXPECT_EQ(Text().find(T("PanelRight_PhysicalResist")) != std::string::npos, height > 600);
    const std::string last =
        T(height > 600 ? "PanelRight_LightningResist" : "PanelRight_HealthOnKill");
    EXPECT_TRUE(Text().ends_with(last + ":")) << Text();

    Show(menu_->statsPanelItem.get());
    EXPECT_EQ(Values().find("1,234") != std::string::npos, height > 600);
  }
  // Ordinary rows hide the values column again.
  Show(menu_->inventoryCat->items.front().get());
  EXPECT_FALSE(menu_->rightPanel->text2->gameObject()->activeSelf());
}

// An achievement row shows its date, zero-padded, once earned; a challenge row in English
// writes the month's name in capitals.
TEST_F(MassiveGuiPanelRightTest, AchievementsAndChallengesShowTheirDates) {
  game::LocalAchievementManager* manager = game::LocalAchievementManager::Get();
  ASSERT_NE(manager, nullptr);
  ASSERT_GE(manager->achievements.size(), 2u);
  // The stamp is noon UTC, so a shift to local time of less than twelve hours would still give 5
  // March.
  manager->achievements[0].timeAchieved = kFifthOfMarch;
  manager->achievements[1].timeAchieved = 0.0;
  const std::string earned = MassiveGuiPanelRight::AchievementText(0);
  // Only the first nine characters of the translation are compared; the date is checked on its own
  // below.
  EXPECT_NE(earned.find("<color=#0094b4>" + T("PanelRight_EarnedOnDATE").substr(0, 9)),
            std::string::npos);
  EXPECT_NE(earned.find("2027-03-05"), std::string::npos);
  EXPECT_NE(MassiveGuiPanelRight::AchievementText(1).find("<color=#a47400>" +
                                                          T("PanelRight_NotYetEarned")),
            std::string::npos);

  game::MassiveGuiPanelItem row;
  row.challenge.type = game::ChallengeType::KatanaChallenge;
  row.challenge.title = "Katana";
  row.challenge.titleHexColor = "#ff0000";
  row.challenge.timeAchieved = kFifthOfMarch;
  EXPECT_NE(MassiveGuiPanelRight::ChallengeText(row).find("05 MARCH 2027"), std::string::npos);
}

}  // namespace
