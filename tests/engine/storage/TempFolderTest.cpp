#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// Test runs leave nothing in the temporary folder: not when a test fails half-way, and not when
// two runs share the machine.
namespace {

namespace fs = std::filesystem;
using engine::testing_storage::TempFolder;

TEST(TempFolderTest, AFolderIsGoneAfterAFailedAssertionEndsTheTestEarly) {
  std::string path;
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    [&path] {
      const TempFolder folder("ashcrondel-early-end");
      path = folder.path();
      fs::create_directories(folder.File("deep/er"));
      std::ofstream(folder.File("deep/er/left.txt")) << "x";
      ASSERT_TRUE(false) << "ends the test here";
    }();
  }
  ASSERT_EQ(failures.size(), 1);
  ASSERT_FALSE(path.empty());
  EXPECT_FALSE(fs::exists(path));
}

TEST(TempFolderTest, FoldersOfOneNameAreApartAndInTheTemporaryFolder) {
  const TempFolder a("ashcrondel-apart");
  const TempFolder b("ashcrondel-apart");
  ASSERT_FALSE(a.path().empty());
  EXPECT_NE(a.path(), b.path());
  EXPECT_TRUE(fs::equivalent(fs::path(a.path()).parent_path(), fs::temp_directory_path()));
  EXPECT_EQ(fs::path(a.path()).filename().string().rfind("ashcrondel-apart-", 0), 0u);
}

// A test or benchmark that named its own temporary path would leave it behind when it fails,
// or share it with another run: they all go through TempFolder.
TEST(TempFolderTest, TestsAndBenchmarksMakeTemporaryFilesOnlyThroughIt) {
  const fs::path root = ASHCRONDEL_SOURCE_DIR;
  const std::regex ownPath(R"re(temp_directory_path|mkdtemp|mkstemp|tmpnam|"/tmp)re");
  std::vector<std::string> found;
  int scanned = 0;
  for (const char* tree : {"tests", "bench"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / tree)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      const std::string where = fs::relative(file, root).string();
      if (where == "tests/engine/storage/TempFolder.h" || file.filename() == "TempFolderTest.cpp")
        continue;
      ++scanned;
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (std::regex_search(line, ownPath)) found.push_back(where + ":" + std::to_string(number));
      }
    }
  }
  ASSERT_GT(scanned, 100) << "the scan must see the tests";
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
