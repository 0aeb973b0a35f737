// The engine never knows the game: no file under engine/ includes a header from game/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every "file:line" under the folder whose #include names a game header.
std::vector<std::string> GameIncludesUnder(const fs::path& folder) {
  static const std::regex kGameInclude(R"(^\s*#\s*include\s*[<"]game/)");
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
      continue;
    }
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (std::regex_search(line, kGameInclude)) {
        found.push_back(fs::relative(path, folder).string() + ":" + std::to_string(number));
      }
    }
  }
  return found;
}

TEST(LayeringTest, NoEngineFileIncludesAGameHeader) {
  const fs::path engine = fs::path(ASHCRONDEL_SOURCE_DIR) / "engine";
  ASSERT_TRUE(fs::is_directory(engine));
  EXPECT_EQ(GameIncludesUnder(engine), std::vector<std::string>{});
}

// The check itself: a game include anywhere in an engine-like tree is found, whatever its
// spelling, while game names in comments or strings and other includes are not.
TEST(LayeringTest, AGameIncludeInAnEngineFileIsFound) {
  const fs::path root = fs::temp_directory_path() / "ashcrondel-layering-test";
  fs::remove_all(root);
  fs::create_directories(root / "physics");
  std::ofstream(root / "physics" / "Body.cpp") << "#include \"engine/core/Log.h\"\n"
                                                  "// see game/core/Hero.h\n"
                                                  "  #  include <game/core/Hero.h>\n";
  std::ofstream(root / "Clean.h") << "#include \"engine/math/Vector2.h\"\n"
                                     "const char* kPath = \"game/core/Hero.h\";\n";
  std::ofstream(root / "Leak.h") << "#include \"game/monsters/Monster.h\"\n";
  std::vector<std::string> found = GameIncludesUnder(root);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"Leak.h:1", "physics/Body.cpp:3"}));
  fs::remove_all(root);
}

}  // namespace
