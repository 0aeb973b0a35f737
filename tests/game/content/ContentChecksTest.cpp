#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/LanguageManager.h"
#include "game/core/SettingsManager.h"
#include "game/items/InventoryItem.h"
#include "game/items/RarityNames.h"

// What the shipped content hands the player: every template the code names is there, and every
// text a template asks for is written. A template or a text that goes missing fails here, not
// as a "???" or an empty chest in a player's run.
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = ASHCRONDEL_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct NamedPath {
  std::string constant;
  std::string path;
};

// Paths whose templates come with the bosses, the story scenes and the town's people, which are
// being built beside this check. Each is dropped from here as its templates land; the check
// says so when one has.
const std::set<std::string> kLandingWithTheirScenes = {
    "Prefabs/People/CatLady",
    "Prefabs/People/Guard",
    "Prefabs/People/QuestGiver",
    "Prefabs/People/Vuvozized",
    "Prefabs/LevelCreator/Encampment/ElevatorPlatform",
    "Prefabs/Didor",
    "Prefabs/DidorLairBackground",
    "Prefabs/DidorLairLights",
    "Prefabs/DidorWaypoint",
    "Prefabs/Elevator",
    "Prefabs/ElevatorButtonPanel",
    "Prefabs/ElevatorDoor",
    "Prefabs/FinaleCC",
    "Prefabs/FinaleManager",
    "Prefabs/GiveLaxativeToBiggunsCC",
    "Prefabs/GoGetLaxativeFromTownCC",
    "Prefabs/HumanCage",
    "Prefabs/KidnappingCutsceneController",
    "Prefabs/RhinoCat",
    "Prefabs/RhinoCatBoss",
};

// Every path the game's table of template paths spells, with its constant's name. Folder
// prefixes after the table are not paths.
std::vector<NamedPath> TemplatePathsOfTheGame() {
  std::string source = ReadFile(kSourceRoot / "game/core/TemplatePaths.h");
  source = source.substr(0, source.find("// clang-format on"));
  const std::regex row(R"re(inline constexpr const char\* (k[A-Za-z0-9]+) = "([^"]+)";)re");
  std::vector<NamedPath> paths;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), row);
       it != std::sregex_iterator(); ++it) {
    paths.push_back({(*it)[1].str(), (*it)[2].str()});
  }
  return paths;
}

class ContentChecksTest : public ::testing::Test {
 protected:
  static engine::testing::HarnessOptions GameContent() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    return options;
  }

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

  // Every registered template, built.
  std::vector<std::pair<std::string, engine::GameObject*>> AllTemplates() {
    std::vector<std::pair<std::string, engine::GameObject*>> built;
    for (const std::string& path : harness.engine().resources().TemplatePaths()) {
      built.emplace_back(path, engine::Resources::Load(path));
    }
    return built;
  }

  engine::testing::Harness harness{GameContent()};
};

TEST_F(ContentChecksTest, EveryTemplatePathTheGameNamesIsRegisteredAndLoads) {
  const std::vector<NamedPath> paths = TemplatePathsOfTheGame();
  // The scan must see the table, or a moved file would pass silently.
  ASSERT_GT(paths.size(), 100u);
  std::string missing;
  for (const NamedPath& p : paths) {
    const bool registered = harness.engine().resources().HasTemplate(p.path);
    if (kLandingWithTheirScenes.count(p.path)) {
      if (registered) missing += "  " + p.constant + " has landed: drop it from the waiting list\n";
    } else if (!registered) {
      missing += "  " + p.constant + " \"" + p.path + "\" is not registered\n";
    } else if (!engine::Resources::Load(p.path)) {
      missing += "  " + p.constant + " \"" + p.path + "\" builds nothing\n";
    }
  }
  EXPECT_EQ(missing, "");
}

// The texts a template names: an item's own name and flavour, and every entry of a rolled-name
// list (a name drawn for a found item must read as a name, never "???").
TEST_F(ContentChecksTest, EveryTextATemplateNamesHasAnEnglishText) {
  std::string missing;
  int rolledLists = 0;
  auto need = [&](const std::string& id, const std::string& where) {
    if (!id.empty() && !HasEnglish(id)) missing += "  " + id + " (" + where + ")\n";
  };
  for (const auto& [path, root] : AllTemplates()) {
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
