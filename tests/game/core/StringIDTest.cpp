#include "game/core/StringID.h"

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
class StringIDTest : public ::testing::Test {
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

TEST_F(StringIDTest, EveryCatalogueConstantIsItsOwnNameAndHasAnEnglishText) {
  const std::string header = ReadFile(kSourceRoot / "game/core/StringID.h");
  const std::regex constant(R"re(inline constexpr const char\* (\w+) =\s*"(\w+)";)re");
  Uses uses;
  size_t count = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), constant);
       it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].str(), (*it)[2].str());
    uses[(*it)[2].str()].insert("StringID.h");
    ++count;
  }
  EXPECT_EQ(count, 2019u);
  EXPECT_EQ(uses.size(), count) << "a constant appears twice";
  EXPECT_EQ(MissingFromEnglish(uses), "");
}

// Only IDs written in the call are seen: IDs that code composes at run time ("Tip_" + name)
// or reads from data are not.
TEST_F(StringIDTest, EveryIDTheCodeAsksForHasAnEnglishText) {
  const std::regex literalCall(R"re(GetString\(\s*"([^"\\]*)")re");
  const std::regex catalogueUse(R"re(StringID::(\w+))re");
  Uses uses;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / "game")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || path.filename() == "StringID.h") continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    const std::string source = ReadFile(path);
    const std::string where = fs::relative(path, kSourceRoot).string();
    for (const std::regex* pattern : {&literalCall, &catalogueUse}) {
      for (auto it = std::sregex_iterator(source.begin(), source.end(), *pattern);
           it != std::sregex_iterator(); ++it) {
        uses[(*it)[1].str()].insert(where);
      }
    }
  }
  // The scan must see something, or a moved source tree would pass silently.
  ASSERT_GT(uses.count("StringManager_Challenge"), 0u);
  EXPECT_EQ(MissingFromEnglish(uses), "") << "IDs without an English text";
}

}  // namespace
