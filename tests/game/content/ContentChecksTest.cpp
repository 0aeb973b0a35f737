#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "tests/game/core/TextFile.h"

// What the shipped content hands the player: every template the code names is there. One that
// goes missing fails here, not as an empty chest or a room without its set piece in a run.
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = ASHCRONDEL_SOURCE_DIR;

struct NamedPath {
  std::string constant;
  std::string path;
};

// Paths whose templates come with the story scenes still to be built (the laxative
// hand-over) and the encampment's lift. Each is dropped from here as its template
// lands; the check says so when one has.
const std::set<std::string> kLandingWithTheirScenes = {
    "Prefabs/LevelCreator/Encampment/ElevatorPlatform",
    "Prefabs/ElevatorButtonPanel",
};

// Every path the game's table of template paths spells, with its constant's name. Folder
// prefixes after the table are not paths.
std::vector<NamedPath> TemplatePathsOfTheGame() {
  std::string source = gametest::ReadTextFile(kSourceRoot / "game/core/TemplatePaths.h");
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

}  // namespace
