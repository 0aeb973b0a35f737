#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/core/LanguageManager.h"
#include "game/core/SettingsManager.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = ASHCRONDEL_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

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

  engine::testing::Harness harness;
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
    const std::string source = std::regex_replace(ReadFile(path), commentLine, "");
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

}  // namespace
