#include "engine/storage/PersistentFiles.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using testing::Harness;
using testing::HarnessOptions;
using testing_storage::TempFolder;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

class FilesTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(FilesTest, WriteThenReadGivesTheSameBytes) {
  const std::string path = folder_.File("SavedSettings.curgen.ashcrondel");
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 100000; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));

  ASSERT_TRUE(Files::WriteAllBytes(path, bytes).ok());
  const auto read = Files::ReadAllBytes(path);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(*read, bytes);
  EXPECT_TRUE(Files::Exists(path));
}

TEST_F(FilesTest, WriteReplacesTheWholeOldContent) {
  const std::string path = folder_.File("record");
  ASSERT_TRUE(Files::WriteAllText(path, "a long first version of the record").ok());
  ASSERT_TRUE(Files::WriteAllText(path, "short").ok());
  EXPECT_EQ(*Files::ReadAllText(path), "short");
  ASSERT_TRUE(Files::WriteAllText(path, "").ok());
  EXPECT_EQ(*Files::ReadAllText(path), "");
  // Only the file itself: no temporary file stays behind after a good write.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"record"});
}

// A write that fails half way (here: the file-size limit stops it) must leave the previous
// save exactly as it was, and clean up after itself. The limit's signal keeps its default
// action, which ends the process: the write must not let it.
TEST_F(FilesTest, FailedWriteLeavesTheOldFileIntact) {
  const std::string path = folder_.File("SavedGame_1Player.curgen.ashcrondel");
  ASSERT_TRUE(Files::WriteAllText(path, "the old save").ok());

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_DFL);
  rlimit small = saved;
  small.rlim_cur = 4096;  // a new save bigger than this cannot be written
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto result = Files::WriteAllBytes(path, std::vector<uint8_t>(65536, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find(std::strerror(EFBIG)), std::string::npos) << result.error();
  EXPECT_NE(result.error().find(path), std::string::npos) << result.error();
  EXPECT_EQ(*Files::ReadAllText(path), "the old save");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"SavedGame_1Player.curgen.ashcrondel"});
}

TEST_F(FilesTest, WriteIntoAMissingFolderAnswersTheSystemsReason) {
  const std::string path = folder_.File("no such folder/record");
  const auto result = Files::WriteAllText(path, "x");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find(std::strerror(ENOENT)), std::string::npos) << result.error();
  EXPECT_FALSE(Files::Exists(path));
}

// What a crash in the middle of a write leaves: a temporary file beside the real one.
TEST_F(FilesTest, LeftoverTemporaryFileIsIgnored) {
  const std::string path = folder_.File("Challenges.curgen.ashcrondel");
  {
    std::ofstream leftover(folder_.File(".Challenges.curgen.ashcrondel.tmp-Ab12Cd"));
    leftover << "half a save";
  }
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_FALSE(Files::ReadAllBytes(path).ok());

  ASSERT_TRUE(Files::WriteAllText(path, "the real save").ok());
  EXPECT_EQ(*Files::ReadAllText(path), "the real save");
}

// The next start clears what a crash left; files that only look alike stay.
TEST_F(FilesTest, LeftoverTemporaryFilesAreRemovedAtTheNextStart) {
  const char* leftovers[] = {".Challenges.curgen.ashcrondel.tmp-Ab12Cd", ".prefs.txt.tmp-x9Y8z7"};
  const char* kept[] = {"Challenges.curgen.ashcrondel", ".Challenges.tmp-short", "notes.tmp-Ab12Cd",
                        ".hidden"};
  for (const char* name : leftovers) std::ofstream(folder_.File(name)) << "half a save";
  for (const char* name : kept) std::ofstream(folder_.File(name)) << "keep me";
  Files::RemoveLeftoverTemporaryFiles(folder_.path());
  for (const char* name : leftovers) EXPECT_FALSE(Files::AnythingAt(folder_.File(name))) << name;
  for (const char* name : kept) EXPECT_TRUE(Files::Exists(folder_.File(name))) << name;
}

// The last three damaged copies are kept, the newest under the plain name.
TEST_F(FilesTest, DamagedCopiesAgeAndTheOldestGoes) {
  const std::string path = folder_.File("HighScoreList_KittensSacrificed_0.curgen.ashcrondel");
  for (const char* bytes : {"one", "two", "three", "four"}) {
    const std::string text(bytes);
    const auto kept =
        Files::KeepDamagedCopy(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    ASSERT_TRUE(kept.ok()) << kept.error();
  }
  EXPECT_EQ(*Files::ReadAllText(Files::DamagedCopyPath(path, 0)), "four");
  EXPECT_EQ(*Files::ReadAllText(Files::DamagedCopyPath(path, 1)), "three");
  EXPECT_EQ(*Files::ReadAllText(Files::DamagedCopyPath(path, 2)), "two");
  EXPECT_FALSE(Files::AnythingAt(Files::DamagedCopyPath(path, 3)));
}

TEST_F(FilesTest, ReadingAMissingFileAnswersTheSystemsReason) {
  const auto result = Files::ReadAllBytes(folder_.File("absent"));
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find(std::strerror(ENOENT)), std::string::npos) << result.error();
}

TEST_F(FilesTest, AFolderIsNeitherAFileNorReadable) {
  std::filesystem::create_directory(folder_.File("sub"));
  EXPECT_FALSE(Files::Exists(folder_.File("sub")));
  const auto read = Files::ReadAllBytes(folder_.File("sub"));
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find(std::strerror(EISDIR)), std::string::npos) << read.error();
}

TEST_F(FilesTest, DeleteSaysWhetherThereWasAFile) {
  const std::string path = folder_.File("HighScoreList_KittensSacrificed_0.curgen.ashcrondel");
  ASSERT_TRUE(Files::WriteAllBytes(path, Bytes("scores")).ok());

  const auto first = Files::Delete(path);
  ASSERT_TRUE(first.ok());
  EXPECT_TRUE(*first);
  EXPECT_FALSE(Files::Exists(path));

  const auto second = Files::Delete(path);
  ASSERT_TRUE(second.ok());
  EXPECT_FALSE(*second);

  std::filesystem::create_directory(folder_.File("sub"));
  const auto folder = Files::Delete(folder_.File("sub"));
  EXPECT_FALSE(folder.ok());
  EXPECT_FALSE(folder.error().empty());
}

// The data folder depends on the environment; each case sets the variables it names and
// clears the others.
// The real writer under load: many writes of a few files, with reads, checks and a delete
// between them, each of which must see the last write asked for its file.
TEST_F(FilesTest, ReadsBetweenManyLaterWritesSeeTheLastWriteAsked) {
  constexpr int kFiles = 4;
  constexpr int kWrites = 150;
  std::vector<std::string> last(kFiles);
  std::vector<int> told;
  for (int i = 0; i < kWrites; ++i) {
    const int file = (i * 7) % kFiles;
    const std::string path = folder_.File("record" + std::to_string(file));
    // Every fifth write is large, so that some are still under way when the reads come.
    last[static_cast<size_t>(file)] =
        std::to_string(i) + std::string(i % 5 == 0 ? 200000 : 10, 'x');
    Files::WriteAllBytesLater(path, Bytes(last[static_cast<size_t>(file)]),
                              [&told, i](const StorageResult<void>& outcome) {
                                EXPECT_TRUE(outcome.ok()) << outcome.error();
                                told.push_back(i);
                              });
    if (i % 3 == 0) Files::ReportFinishedWrites();
    const std::string& expected = last[static_cast<size_t>((i / 11) % kFiles)];
    if (i % 11 == 0 && !expected.empty()) {
      const StorageResult<std::string> read =
          Files::ReadAllText(folder_.File("record" + std::to_string((i / 11) % kFiles)));
      ASSERT_TRUE(read.ok()) << read.error();
      ASSERT_EQ(*read, expected) << "write " << i;
    }
    if (i == kWrites / 2) {
      ASSERT_EQ(*Files::Delete(path), true) << "the write landed before the delete";
      ASSERT_FALSE(Files::Exists(path));
      last[static_cast<size_t>(file)].clear();
    }
  }
  Files::FinishPendingWrites();
  ASSERT_EQ(told.size(), static_cast<size_t>(kWrites));
  for (int i = 0; i < kWrites; ++i) ASSERT_EQ(told[static_cast<size_t>(i)], i);
  for (int file = 0; file < kFiles; ++file) {
    const std::string path = folder_.File("record" + std::to_string(file));
    EXPECT_EQ(*Files::ReadAllText(path), last[static_cast<size_t>(file)]);
  }
  // Only the files themselves: every temporary file was renamed or removed.
  EXPECT_EQ(folder_.Names().size(), static_cast<size_t>(kFiles));
}

TEST_F(FilesTest, AFailedLaterWriteIsToldAsAFailureWithTheReason) {
  const std::string path = folder_.File("missing-folder/record");
  std::optional<StorageResult<void>> outcome;
  Files::WriteAllBytesLater(path, Bytes("x"),
                            [&outcome](const StorageResult<void>& o) { outcome = o; });
  EXPECT_FALSE(outcome) << "never told from inside the call";
  Files::FinishPendingWrites(path);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->ok());
  EXPECT_NE(outcome->error().find("Could not write " + path + ": No such file or directory"),
            std::string::npos)
      << outcome->error();
}

// A scene whose object lives until the scene goes, and a later write that asks, when it is
// told, whether that object still stands.
class LaterWriteLifecycleTest : public ::testing::Test {
 protected:
  static void Build(Harness& harness) {
    harness.engine().scenes().Register("Saving", [] { GameObject::Create("Saver"); });
    harness.engine().scenes().Register("Other", [] {});
    harness.StartScene("Saving");
  }
  // Queues a write to the harness's data folder; `told` says whether the scene's object was
  // still there when the outcome came.
  static void WriteLater(Harness& harness, std::optional<bool>& told) {
    Ref<GameObject> saver = GameObject::Find("/Saver");
    ASSERT_TRUE(saver);
    Files::WriteAllBytesLater(harness.dataDir() + "/record", Bytes("x"),
                              [saver, &told](const StorageResult<void>& outcome) {
                                EXPECT_TRUE(outcome.ok()) << outcome.error();
                                told = static_cast<bool>(saver);
                              });
  }
};

TEST_F(LaterWriteLifecycleTest, AWriteIsToldBeforeTheSceneThatAskedGoes) {
  Harness harness;
  Build(harness);
  std::optional<bool> told;
  WriteLater(harness, told);
  SceneManager::LoadScene("Other");
  harness.Step(1);
  ASSERT_TRUE(told);
  EXPECT_TRUE(*told);
}

TEST_F(LaterWriteLifecycleTest, TheEndOfTheGameWaitsForEveryWriteAndTellsIt) {
  TempFolder data;
  HarnessOptions options;
  options.dataDir = data.path();
  auto harness = std::make_unique<Harness>(options);
  Build(*harness);
  std::optional<bool> told;
  WriteLater(*harness, told);
  harness.reset();
  ASSERT_TRUE(told);
  EXPECT_TRUE(*told);
  // Looked at without the waiting of Files.
  EXPECT_TRUE(std::filesystem::is_regular_file(data.File("record")));
}

TEST_F(LaterWriteLifecycleTest, AFrameTellsTheWritesThatLandedBeforeItsEnd) {
  Harness harness;
  Build(harness);
  std::optional<bool> told;
  WriteLater(harness, told);
  // A check waits for the write to land, but tells nothing: that is for the frame's end.
  EXPECT_TRUE(Files::Exists(harness.dataDir() + "/record"));
  EXPECT_FALSE(told);
  harness.Step(1);
  ASSERT_TRUE(told);
  EXPECT_TRUE(*told);
}

class DataPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        ::setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        ::unsetenv(kVariables[i]);
      }
    }
  }

  static constexpr const char* kVariables[] = {"ASHCRONDEL_DATA", "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
  TempFolder folder_;
};

TEST_F(DataPathTest, ChoosesTheFirstThatIsSetAndCreatesIt) {
  struct Case {
    const char* name;
    std::string overrideDir, data, xdg, home;
    std::string expected;
  };
  const std::string root = folder_.path();
  const Case cases[] = {
      {"override", root + "/cli", root + "/env", root + "/xdg", root, root + "/cli"},
      {"ASHCRONDEL_DATA", "", root + "/env/", root + "/xdg", root, root + "/env"},
      {"XDG_DATA_HOME", "", "", root + "/xdg", root, root + "/xdg/ashcrondel"},
      {"HOME", "", "", "", root + "/home", root + "/home/.local/share/ashcrondel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto set = [](const char* name, const std::string& value) {
      if (value.empty()) {
        ::unsetenv(name);
      } else {
        ::setenv(name, value.c_str(), 1);
      }
    };
    set("ASHCRONDEL_DATA", c.data);
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(ResolvePersistentDataPath(c.overrideDir), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
}

}  // namespace
}  // namespace engine
