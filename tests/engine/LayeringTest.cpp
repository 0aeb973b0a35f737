// The engine never knows the game: no file under engine/ includes a header from game/. And the
// game reaches the engine only through its public headers: no file under game/ includes a
// header that a module lists in its internal-headers.txt.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& path) {
  return path.extension() == ".h" || path.extension() == ".cpp";
}

// Every "file:line include/path" under the folder whose #include path passes the filter.
std::vector<std::string> IncludesUnder(const fs::path& folder,
                                       const std::function<bool(const std::string&)>& counts) {
  // Group 1 is the path between quotes or angle brackets. The anchor at the line start lets only
  // blanks stand before the #, which keeps out an include behind // and a path inside a constant
  // such as kPath below.
  static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(in, line); ++number) {
      if (std::regex_search(line, match, kInclude) && counts(match[1].str())) {
        // Paths are written relative to the folder, so results read the same wherever the tree
        // lies: physics/Body.cpp:3 game/core/hero/Hero.h.
        found.push_back(fs::relative(entry.path(), folder).string() + ":" + std::to_string(number) +
                        " " + match[1].str());
      }
    }
  }
  // The directory walk has no fixed order; sorting lets the tests compare the result with a
  // written list.
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> GameIncludesUnder(const fs::path& folder) {
  return IncludesUnder(folder, [](const std::string& path) { return path.starts_with("game/"); });
}

// The internal headers of every module under the engine folder, as include paths
// ("engine/render/RenderWorld.h"). A "*" line stands for every header of its module; "#"
// starts a comment. A listed name that is no header of the module is answered in `missing`.
std::set<std::string> InternalHeaders(const fs::path& engine, std::vector<std::string>& missing) {
  std::set<std::string> internal;
  for (const fs::directory_entry& module : fs::directory_iterator(engine)) {
    const fs::path list = module.path() / "internal-headers.txt";
    // A module without a list has no internal headers: all it holds is open to the game.
    if (!module.is_directory() || !fs::exists(list)) continue;
    const std::string prefix = "engine/" + module.path().filename().string() + "/";
    std::ifstream in(list);
    std::string name;
    while (std::getline(in, name)) {
      if (name.empty() || name.starts_with("#")) continue;
      if (name == "*") {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(module.path())) {
          if (e.is_regular_file() && e.path().extension() == ".h") {
            // The path is taken from the module folder down, so a nested header keeps its
            // subfolder: sdl/SdlBackend.h in backend becomes engine/backend/sdl/SdlBackend.h.
            internal.insert(prefix + fs::relative(e.path(), module.path()).string());
          }
        }
      } else if (fs::is_regular_file(module.path() / name)) {
        internal.insert(prefix + name);
      } else {
        // A stale name is reported rather than dropped, since a renamed header would otherwise
        // lose its protection unnoticed.
        missing.push_back(prefix + name);
      }
    }
  }
  return internal;
}

// Finds the includes of internal headers and then drops the allowed ones. An allowed entry is the
// file, a space and the header, without a line number, so it stays valid when lines move within
// the file.
std::vector<std::string> InternalIncludesUnder(const fs::path& folder,
                                               const std::set<std::string>& internal,
                                               const std::set<std::string>& allowed) {
  std::vector<std::string> found = IncludesUnder(
      folder, [&internal](const std::string& path) { return internal.contains(path); });
  std::erase_if(found, [&allowed](const std::string& hit) {
    // A hit such as core/Warm.cpp:1 engine/physics/PhysicsWorld.h is cut at its first colon and
    // first space, giving core/Warm.cpp and the header. File paths must therefore hold neither of
    // these characters.
    const std::string file = hit.substr(0, hit.find(':'));
    const std::string header = hit.substr(hit.find(' ') + 1);
    return allowed.contains(file + " " + header);
  });
  return found;
}

TEST(LayeringTest, NoEngineFileIncludesAGameHeader) {
  const fs::path engine = fs::path(ASHCRONDEL_SOURCE_DIR) / "engine";
  // Walking a folder that does not exist throws; this stops with a plain failure first.
  ASSERT_TRUE(fs::is_directory(engine));
  EXPECT_EQ(GameIncludesUnder(engine), std::vector<std::string>{});
}

TEST(LayeringTest, NoGameFileIncludesAnEngineInternal) {
  const fs::path root(ASHCRONDEL_SOURCE_DIR);
  std::vector<std::string> missing;
  const std::set<std::string> internal = InternalHeaders(root / "engine", missing);
  EXPECT_EQ(missing, std::vector<std::string>{}) << "a listed internal header is gone";
  // With no lists found the set would be empty and the check below would pass without checking
  // anything; one known entry proves that the lists were read.
  ASSERT_TRUE(internal.contains("engine/render/RenderWorld.h"));
  EXPECT_EQ(InternalIncludesUnder(root / "game", internal, {}), std::vector<std::string>{});
}

// The checks themselves, on trees of their own: an include is found whatever its spelling,
// while names in comments or strings and other includes are not.
class LayeringCheckTest : public ::testing::Test {
 protected:
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it.
    std::ofstream(root_ / file) << text;
  }
  const engine::testing_storage::TempFolder folder_{"ashcrondel-layering"};
  // Members are initialised in the order they are declared, so folder_ has to stay above root_.
  const fs::path root_ = folder_.path();
};

TEST_F(LayeringCheckTest, AGameIncludeInAnEngineFileIsFound) {
  Write("physics/Body.cpp",
        "#include \"engine/core/Log.h\"\n"
        "// see game/core/hero/Hero.h\n"
        "  #  include <game/core/hero/Hero.h>\n");
  Write("Clean.h",
        "#include \"engine/math/Vector2.h\"\n"
        "const char* kPath = \"game/core/hero/Hero.h\";\n");
  Write("Leak.h", "#include \"game/monsters/Monster.h\"\n");
  EXPECT_EQ(GameIncludesUnder(root_),
            (std::vector<std::string>{"Leak.h:1 game/monsters/Monster.h",
                                      "physics/Body.cpp:3 game/core/hero/Hero.h"}));
}

TEST_F(LayeringCheckTest, AGameFileIncludingAnEngineInternalIsFoundUnlessAllowed) {
  Write("engine/physics/internal-headers.txt",
        "# only the engine\n"
        "\n"
        "PhysicsWorld.h\n"
        "Gone.h\n");
  Write("engine/physics/PhysicsWorld.h", "");
  Write("engine/physics/Physics2D.h", "");
  Write("engine/backend/internal-headers.txt", "*\n");
  Write("engine/backend/sdl/SdlBackend.h", "");
  // The render folder gets no list, so the include of this header in Unlisted.cpp is no hit.
  Write("engine/render/RenderWorld.h", "");
  Write("game/content/Layers.cpp",
        "#include \"engine/physics/Physics2D.h\"\n"
        "// not engine/physics/PhysicsWorld.h\n"
        "#include \"engine/physics/PhysicsWorld.h\"\n");
  Write("game/core/Fonts.cpp", "#include <engine/backend/sdl/SdlBackend.h>\n");
  Write("game/core/Warm.cpp", "#include \"engine/physics/PhysicsWorld.h\"\n");
  Write("game/core/Unlisted.cpp", "#include \"engine/render/RenderWorld.h\"\n");

  std::vector<std::string> missing;
  const std::set<std::string> internal = InternalHeaders(root_ / "engine", missing);
  EXPECT_EQ(missing, std::vector<std::string>{"engine/physics/Gone.h"});
  EXPECT_EQ(internal, (std::set<std::string>{"engine/backend/sdl/SdlBackend.h",
                                             "engine/physics/PhysicsWorld.h"}));
  // Warm.cpp and Layers.cpp include the same header, but only the pair named here is excused;
  // Layers.cpp stays a hit.
  EXPECT_EQ(InternalIncludesUnder(root_ / "game", internal,
                                  {"core/Warm.cpp engine/physics/PhysicsWorld.h"}),
            (std::vector<std::string>{"content/Layers.cpp:3 engine/physics/PhysicsWorld.h",
                                      "core/Fonts.cpp:1 engine/backend/sdl/SdlBackend.h"}));
}

}  // namespace
