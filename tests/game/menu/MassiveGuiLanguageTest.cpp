#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

namespace fs = std::filesystem;
using game::Language;
using game::LanguageManager;

const fs::path kLanguageFolder = fs::path(ASHCRONDEL_SOURCE_DIR) / "assets/LanguageFiles";

// The text a language file gives an ID, read apart from the game.
std::string FileText(const std::string& file, const std::string& id) {
  std::ifstream in(kLanguageFolder / file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(id + "=", 0) == 0) return line.substr(id.size() + 1);
  }
  return "";
}

engine::testing::HarnessOptions InDataFolder(const std::string& dataDir) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  options.dataDir = dataDir;
  return options;
}

// Starts the game scene in the data folder and waits for the town.
game::MassiveGui& StartTown(engine::testing::Harness& harness) {
  harness.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(harness);
  harness.StepSeconds(1.0f);
  return *game::MyUI::GetUI()->massiveGui;
}

// The options page's row that opens the language list, as the menu labels it.
std::string LanguageRowLabel(const game::MassiveGui& menu) {
  const game::MassiveGuiCategory* options = menu.languagesCat->parentCategory.get();
  for (const auto& row : options->items) {
    if (row->categoryToActivate.get() == menu.languagesCat.get()) return row->textOrig;
  }
  return "";
}

using engine::testing_storage::TempFolder;

// Each translation that ships: choosing its row in the pause menu reloads the game in that
// language, and the game starts in it again after a restart. The menu's own labels are read
// as the player sees them and held against the language file.
TEST(MassiveGuiLanguageTest, ALanguageRowSwitchesTheGameAndTheChoiceOutlivesARestart) {
  std::vector<std::string> translations;
  {
    TempFolder probe("ashcrondel-language-probe");
    engine::testing::Harness harness(InDataFolder(probe.path()));
    StartTown(harness);
    for (const std::string& file :
         LanguageManager::Global->GetArrayOfLanguageFilenamesOnAndroid()) {
      if (file != "English" && fs::exists(kLanguageFolder / file)) translations.push_back(file);
    }
  }
  ASSERT_FALSE(translations.empty());

  for (const std::string& file : translations) {
    SCOPED_TRACE(file);
    const std::string expectedLabel = FileText(file, "Language_Language_Dots") + " (Language)";
    TempFolder data("ashcrondel-language-" + file);
    Language language = Language::Null;
    {
      engine::testing::Harness harness(InDataFolder(data.path()));
      game::MassiveGui& menu = StartTown(harness);
      language = LanguageManager::GetLanguageEnumFromFilenameWithoutExtension(file);
      game::MassiveGuiPanelItem* row = nullptr;
      for (const auto& item : menu.languagesCat->items) {
        if (item->languageToUse == language) row = item.get();
      }
      ASSERT_NE(row, nullptr);
      harness.TapKey(engine::KeyCode::Escape);
      harness.Step(2);
      harness.StepSeconds(0.35f);
      ASSERT_TRUE(menu.IsVisible());
      menu.languagesCat->SetAsCurrentCategory();
      menu.languagesCat->SetSelectedItem(row);
      harness.TapKey(engine::KeyCode::Return);
      harness.Step(2);
      EXPECT_EQ(LanguageManager::Global->currentLanguage, language);
      EXPECT_EQ(game::SettingsManager::Global->savedSettings.language, language);
      // The reloaded scene builds its menu in the new language.
      gametest::BuildTheTown(harness);
      harness.StepSeconds(0.5f);
      EXPECT_EQ(LanguageRowLabel(*game::MyUI::GetUI()->massiveGui), expectedLabel);
    }
    {
      engine::testing::Harness harness(InDataFolder(data.path()));
      game::MassiveGui& menu = StartTown(harness);
      EXPECT_EQ(LanguageManager::Global->currentLanguage, language);
      EXPECT_EQ(LanguageRowLabel(menu), expectedLabel);
    }
  }
}

}  // namespace
