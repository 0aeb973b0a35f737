#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/TextFile.h"

// The game started as a player starts it: from a folder of his own, no variable set. It must
// find its texts beside itself and show them, not "???".
namespace {

namespace fs = std::filesystem;

// Runs the game headless in `folder` with no assets variable; answers its exit status.
int RunGameIn(const fs::path& folder, const std::string& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    unsetenv("ASHCRONDEL_ASSETS");
    setenv("ASHCRONDEL_DATA", (folder / "data").c_str(), 1);
    if (chdir(folder.c_str()) != 0) _exit(127);
    const std::string command =
        std::string("'") + ASHCRONDEL_GAME_BINARY + "' " + arguments + " >log.txt 2>&1";
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RunsFromAnyFolderTest, TheTownShowsItsEnglishTextsWithNoAssetsVariable) {
  const engine::testing_storage::TempFolder scratch("ashcrondel-any-folder");
  ASSERT_FALSE(scratch.path().empty());
  const fs::path folder = scratch.path();
  ASSERT_EQ(RunGameIn(folder, "--headless --frames 700 --dump d.json"), 0)
      << gametest::ReadTextFile(folder / "log.txt");
  const std::string dump = gametest::ReadTextFile(folder / "d.json");
  ASSERT_FALSE(dump.empty());
  // The menu's rows and the gear's names are texts of the language file.
  EXPECT_NE(dump.find("Adjust your game preferences"), std::string::npos);
  EXPECT_EQ(dump.find("???"), std::string::npos);
}

}  // namespace
