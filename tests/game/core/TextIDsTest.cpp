#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/items/InventoryItem.h"
#include "game/items/RarityNames.h"
#include "tests/game/core/TextFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = ASHCRONDEL_SOURCE_DIR;

// Where each ID was seen, for the failure message.
using Uses = std::map<std::string, std::set<std::string>>;

// The game's English texts, read by the game's own loader.
class TextIDsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.engine().scenes().Register("Texts", [] {
      engine::GameObject::Create("SettingsManager")->AddComponent<game::SettingsManager>();
      engine::GameObject::Create("LanguageManager")->AddComponent<game::LanguageManager>();
    });
    harness.StartScene("Texts");
    ASSERT_TRUE(game::LanguageManager::Global);
  }

  bool HasEnglish(const std::string& id) const {
    const auto& english = game::LanguageManager::Global->defaultEnglishDictionary;
    auto it = english.find(id);
    return it != english.end() && !it->second.empty();
  }

  // IDs used in code that have no English text (or an empty one).
  std::string MissingFromEnglish(const Uses& uses) const {
    const auto& english = game::LanguageManager::Global->defaultEnglishDictionary;
    std::string missing;
    for (const auto& [id, files] : uses) {
      auto it = english.find(id);
      if (it != english.end() && !it->second.empty()) continue;
      missing += "  " + id + " (" + *files.begin() + ")\n";
    }
    return missing;
  }

  static engine::testing::HarnessOptions GameContent() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    return options;
  }

  engine::testing::Harness harness{GameContent()};
};

// Every text ID written in the game's code has an English text: an ID passed straight to
// GetString, and one handed through a wrapper or a table row (Prompt::Of("Hero_Open"), a row
// of the interaction table) alike. A literal counts as an ID when it is shaped like one and its
// section before the first underscore is a section of the English file. IDs that code composes
// at run time ("Tip_" + name) or reads from data are not seen.
TEST_F(TextIDsTest, EveryIDTheCodeNamesHasAnEnglishText) {
  const auto& english = game::LanguageManager::Global->defaultEnglishDictionary;
  std::set<std::string> sections;
  for (const auto& [id, text] : english) sections.insert(id.substr(0, id.find('_')));

  // Names shaped like IDs that are not texts: menu action names.
  const std::set<std::string> notTextIDs = {"MobileCoop_EditPlayerName"};
  // A literal followed by "+", or given to a field named ...Prefix, is the front of a composed
  // ID, not an ID. Comment lines are skipped.
  const std::regex idLiteral(
      R"re((Prefix\s*=\s*)?"([A-Za-z0-9]+)_([A-Za-z0-9_]*[A-Za-z0-9])"(\s*\+)?)re");
  const std::regex commentLine(R"re(^\s*//.*$)re", std::regex::multiline);
  Uses uses;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / "game")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file()) continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    const std::string source = std::regex_replace(gametest::ReadTextFile(path), commentLine, "");
    const std::string where = fs::relative(path, kSourceRoot).string();
    for (auto it = std::sregex_iterator(source.begin(), source.end(), idLiteral);
         it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      if (m[1].matched || m[4].matched || !sections.count(m[2].str())) continue;
      const std::string id = m[2].str() + "_" + m[3].str();
      if (!notTextIDs.count(id)) uses[id].insert(where);
    }
  }
  // The scan must see IDs both ways, or a moved source tree would pass silently.
  ASSERT_GT(uses.count("StringManager_Challenge"), 0u);
  ASSERT_GT(uses.count("Hero_PushTheButton_Caps"), 0u) << "an ID in a table row";
  EXPECT_EQ(MissingFromEnglish(uses), "") << "IDs without an English text";
}

// The texts a template names: an item's own name and flavour, and every entry of a rolled-name
// list (a name drawn for a found item must read as a name, never "???").
TEST_F(TextIDsTest, EveryTextATemplateNamesHasAnEnglishText) {
  std::string missing;
  int rolledLists = 0;
  auto need = [&](const std::string& id, const std::string& where) {
    if (!id.empty() && !HasEnglish(id)) missing += "  " + id + " (" + where + ")\n";
  };
  for (const std::string& path : harness.engine().resources().TemplatePaths()) {
    const engine::GameObject* root = engine::Resources::Load(path);
    if (!root) continue;
    for (const game::InventoryItem* item :
         root->GetComponentsInChildren<game::InventoryItem>(true)) {
      need(item->stringIDForName, path);
      need(item->flavourStringID, path);
    }
    for (const game::RarityNames* names : root->GetComponentsInChildren<game::RarityNames>(true)) {
      ++rolledLists;
      need(names->flavourStringID, path);
      for (const auto* list : {&names->names1, &names->names2, &names->names3, &names->names4,
                               &names->names5, &names->names6, &names->names7}) {
        for (const std::string& id : *list) need(id, path);
      }
    }
  }
  // Every weapon and every piece of gear rolls names; far fewer lists means the walk is blind.
  EXPECT_GE(rolledLists, 20);
  EXPECT_EQ(missing, "") << "texts without an English text";
}

}  // namespace
