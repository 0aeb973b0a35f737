#include "engine/storage/PrefsStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using testing_storage::TempFolder;

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogSink::Get().Clear();
    LogSink::Get().SetEchoToStderr(false);
  }
  void TearDown() override { LogSink::Get().SetEchoToStderr(true); }

  // What a fresh start of the game would read back.
  PrefsStore Reloaded() const {
    PrefsStore store(folder_.path());
    store.Load();
    return store;
  }

  TempFolder folder_;
};

TEST_F(PrefsStoreTest, AbsentKeysReadTheirDefaults) {
  PrefsStore store(folder_.path());
  store.Load();
  EXPECT_EQ(store.GetInt("MusicVolumeLevel"), 0);
  EXPECT_EQ(store.GetFloat("MobileButtonsHorizontalPercentage"), 0.0f);
  EXPECT_EQ(store.GetString("PreviousPlayerName1"), "");
  EXPECT_EQ(store.GetInt("MusicVolumeLevel", 6), 6);
  EXPECT_FALSE(store.HasKey("MusicVolumeLevel"));
  EXPECT_TRUE(LogSink::Get().Lines().empty());
}

TEST_F(PrefsStoreTest, AKeyKeepsTheTypeItWasSetWith) {
  PrefsStore store(folder_.path());
  store.SetInt("enableMusic", -1);
  store.SetFloat("scale", 0.5f);
  store.SetString("name", "Ash");
  ASSERT_TRUE(store.Save());

  const PrefsStore read = Reloaded();
  EXPECT_EQ(read.GetInt("enableMusic"), -1);
  EXPECT_EQ(read.GetFloat("enableMusic", 9.0f), 9.0f);
  EXPECT_EQ(read.GetString("enableMusic", "none"), "none");
  EXPECT_EQ(read.GetFloat("scale"), 0.5f);
  EXPECT_EQ(read.GetInt("scale", 7), 7);
  EXPECT_EQ(read.GetString("name"), "Ash");
}

TEST_F(PrefsStoreTest, AnyTextRoundTripsAsKeyAndValue) {
  const std::string texts[] = {
      "",
      "a = b",
      "line one\nline two\r\n",
      "\"quoted\" and \\backslashed\\",
      "tab\there",
      "Zoë, Ærø, Ünïcødé, 強い, 🐈",
      std::string("nul\0byte", 8),
      "\x01\x1f\x7f control",
      "\xff\xfe not UTF-8 \xc3",
      "# looks like a comment",
      "  padded  ",
      "int \"fake\" 5",
  };
  PrefsStore store(folder_.path());
  int n = 0;
  for (const std::string& text : texts) {
    store.SetString(text, text);
    store.SetString("value" + std::to_string(n++), text);
  }
  ASSERT_TRUE(store.Save());

  const PrefsStore read = Reloaded();
  EXPECT_EQ(read.entries(), store.entries());
  n = 0;
  for (const std::string& text : texts) {
    EXPECT_EQ(read.GetString("value" + std::to_string(n++)), text);
  }
  EXPECT_TRUE(LogSink::Get().Lines().empty());
}

TEST_F(PrefsStoreTest, FloatsRoundTripExactly) {
  const float values[] = {0.18f,
                          -0.0f,
                          1e-45f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          123456789.0f};
  PrefsStore store(folder_.path());
  for (size_t i = 0; i < std::size(values); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(store.Save());

  const PrefsStore read = Reloaded();
  for (size_t i = 0; i < std::size(values); ++i) {
    const float got = read.GetFloat("f" + std::to_string(i), 99.0f);
    EXPECT_EQ(std::memcmp(&got, &values[i], sizeof got), 0) << values[i] << " read as " << got;
  }
  EXPECT_TRUE(std::isnan(read.GetFloat("nan")));
}

TEST_F(PrefsStoreTest, ThePersonReadableFileShowsTypeKeyAndValue) {
  PrefsStore store(folder_.path());
  store.SetInt("MusicVolumeLevel", 6);
  store.SetFloat("FontScale", 1.5f);
  store.SetString("PreviousPlayerName1", "Zoë \"Z\"");
  ASSERT_TRUE(store.Save());

  const auto text = Files::ReadAllText(folder_.File(PrefsStore::kFileName));
  ASSERT_TRUE(text.ok());
  EXPECT_NE(text->find("int \"MusicVolumeLevel\" 6\n"), std::string::npos) << *text;
  EXPECT_NE(text->find("float \"FontScale\" 1.5\n"), std::string::npos) << *text;
  EXPECT_NE(text->find("string \"PreviousPlayerName1\" \"Zoë \\\"Z\\\"\"\n"), std::string::npos)
      << *text;
}

TEST_F(PrefsStoreTest, ChangesReachTheDiskOnlyOnSave) {
  PrefsStore store(folder_.path());
  store.SetInt("FinishedTutorial", 1);
  EXPECT_FALSE(Reloaded().HasKey("FinishedTutorial"));
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(Reloaded().HasKey("FinishedTutorial"));

  store.DeleteKey("FinishedTutorial");
  EXPECT_FALSE(store.HasKey("FinishedTutorial"));
  EXPECT_TRUE(Reloaded().HasKey("FinishedTutorial"));
  store.SetInt("a", 1);
  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(Reloaded().entries().empty());
}

TEST_F(PrefsStoreTest, LoadReplacesWhatWasInMemory) {
  PrefsStore store(folder_.path());
  store.SetInt("kept", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("unsaved", 2);
  store.Load();
  EXPECT_TRUE(store.HasKey("kept"));
  EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(PrefsStoreTest, CommentsAndBlankLinesAreIgnored) {
  ASSERT_TRUE(Files::WriteAllText(folder_.File(PrefsStore::kFileName),
                                  "# written by hand\n\nint \"a\" 5\r\n\nstring \"b\"   \"x\"  \n")
                  .ok());
  const PrefsStore read = Reloaded();
  EXPECT_EQ(read.GetInt("a"), 5);
  EXPECT_EQ(read.GetString("b"), "x");
  EXPECT_TRUE(LogSink::Get().Lines().empty());
}

TEST_F(PrefsStoreTest, SaveIntoAMissingFolderFailsWithAWarning) {
  PrefsStore store(folder_.File("gone"));
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(LogSink::Get().Contains("Could not save the preferences"));
}

// A damaged file: the store starts empty, says so, and keeps the damaged file beside it so
// that the next save does not destroy it.
TEST_F(PrefsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  const char* damages[] = {
      "int \"a\" 5\nbool \"b\" 1\n",        // unknown type
      "int \"a\" 5\nint \"b 6\n",           // unterminated key
      "int \"a\" five\n",                   // not a number
      "int \"a\" 99999999999\n",            // out of range
      "float \"a\" 1.5f\n",                 // trailing letter
      "string \"a\" \"x\" extra\n",         // text after the value
      "string \"a\" \"bad \\q escape\"\n",  // unknown escape
      "string \"a\" \"short \\x4\"\n",      // broken \x escape
      "int \"a\"\n",                        // no value
      "\x89PNG\r\n\x1a\n",                  // not our file at all
  };
  for (const char* damage : damages) {
    SCOPED_TRACE(damage);
    LogSink::Get().Clear();
    const std::string path = folder_.File(PrefsStore::kFileName);
    const std::string damagedPath = path + PrefsStore::kDamagedSuffix;
    ASSERT_TRUE(Files::WriteAllText(path, damage).ok());

    PrefsStore store = Reloaded();
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(LogSink::Get().Count("is damaged"), 1u);
    ASSERT_EQ(LogSink::Get().Lines().size(), 1u);
    EXPECT_EQ(LogSink::Get().Lines()[0].level, LogLevel::Warning);
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(*Files::ReadAllText(damagedPath), damage);

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded().GetInt("fresh"), 1);
    EXPECT_EQ(*Files::ReadAllText(damagedPath), damage);
  }
}

// The file's last line is a checksum of the rest: a file cut anywhere (in its header, in an
// entry, before or inside the end line) or holding a raw NUL byte is damaged; a file from
// before the end line existed still loads.
TEST_F(PrefsStoreTest, TheEndLineCatchesAFileCutShortAnywhere) {
  PrefsStore store(folder_.path());
  store.SetInt("MusicVolumeLevel", 6);
  store.SetString("PreviousPlayerName1", "Zoë");
  ASSERT_TRUE(store.Save());
  const std::string path = folder_.File(PrefsStore::kFileName);
  const std::string good = *Files::ReadAllText(path);
  ASSERT_NE(good.rfind("\nend "), std::string::npos) << good;

  std::string nul = good;
  nul.insert(nul.find("MusicVolumeLevel") + 5, 1, '\0');
  const size_t header = good.find("int \"");
  const std::string damages[] = {
      good.substr(0, 12),                          // inside the first line
      good.substr(0, header - 20),                 // inside the third line
      good.substr(0, header),                      // the header alone
      good.substr(0, good.find("string \"") + 3),  // inside an entry
      good.substr(0, good.find("\nend ") + 1),     // before the end line
      good.substr(0, good.find("\nend ") + 8),     // inside the checksum
      nul,
      "",
  };
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage);
    ASSERT_TRUE(Files::WriteAllText(path, damage).ok());
    std::filesystem::remove(path + PrefsStore::kDamagedSuffix);
    EXPECT_TRUE(Reloaded().entries().empty());
    const StorageResult<std::string> kept = Files::ReadAllText(path + PrefsStore::kDamagedSuffix);
    ASSERT_TRUE(kept.ok()) << kept.error();
    EXPECT_EQ(kept.value(), damage);
  }

  const std::string older = "# written before the end line\nint \"MusicVolumeLevel\" 6\n";
  ASSERT_TRUE(Files::WriteAllText(path, older).ok());
  EXPECT_EQ(Reloaded().GetInt("MusicVolumeLevel"), 6);
}

// The file invites a person to read it, and so to change it: a value changed by hand, whose
// lines all still read, is taken as it stands, even though the checksum no longer matches.
TEST_F(PrefsStoreTest, AValueChangedByHandIsRead) {
  PrefsStore store(folder_.path());
  store.SetInt("MusicVolumeLevel", 6);
  store.SetInt("SfxVolumeLevel", 10);
  ASSERT_TRUE(store.Save());
  const std::string path = folder_.File(PrefsStore::kFileName);
  std::string edited = *Files::ReadAllText(path);
  edited.replace(edited.find("\"MusicVolumeLevel\" 6"), 20, "\"MusicVolumeLevel\" 3");
  ASSERT_TRUE(Files::WriteAllText(path, edited).ok());

  const PrefsStore& read = Reloaded();
  EXPECT_EQ(read.GetInt("MusicVolumeLevel"), 3);
  EXPECT_EQ(read.GetInt("SfxVolumeLevel"), 10);
  EXPECT_FALSE(Files::Exists(path + PrefsStore::kDamagedSuffix));
}

// A stored number outside what the game can hold is put back in range when the range is
// known and at every load, with a warning naming the key; the mended value is what is saved.
TEST_F(PrefsStoreTest, ValuesOutOfTheirRangeAreMendedAndNamed) {
  struct Case {
    const char* key;
    PrefsStore::Entry stored;
    std::optional<PrefsStore::Entry> read;  // none: removed, so the default is read
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"DecalLimitNotches", int32_t{2147483647}, int32_t{10}},
      {"MusicVolumeLevel", int32_t{-2147483647 - 1}, int32_t{0}},
      {"FontScale", int32_t{2}, int32_t{2}},
      {"Touch", nan, std::nullopt},
      {"Touch", inf, 1.0f},
      {"Touch", -1e30f, 0.0f},
      {"Touch", 0.25f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PrefsStore store(folder_.path());
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int32_t>) store.SetInt(c.key, v);
          if constexpr (std::is_same_v<V, float>) store.SetFloat(c.key, v);
        },
        c.stored);
    ASSERT_TRUE(store.Save());
    engine::LogSink::Get().Clear();
    PrefsStore read(folder_.path());
    read.Load();
    read.ConstrainInt("DecalLimitNotches", 0, 10);
    read.ConstrainInt("MusicVolumeLevel", 0, 10);
    read.ConstrainInt("FontScale", 1, 3);
    read.ConstrainFloat("Touch", 0.0f, 1.0f);
    const bool mended = !c.read || !(*c.read == c.stored);
    EXPECT_EQ(
        engine::LogSink::Get().Contains(std::string("The preference \"") + c.key + "\" holds"),
        mended);
    if (!c.read) {
      EXPECT_FALSE(read.HasKey(c.key));
      continue;
    }
    ASSERT_TRUE(read.HasKey(c.key));
    EXPECT_TRUE(read.entries().at(c.key) == *c.read);
    // What is saved is the mended value, and a later load with the ranges finds nothing wrong.
    ASSERT_TRUE(read.Save());
    PrefsStore again(folder_.path());
    again.ConstrainInt("DecalLimitNotches", 0, 10);
    again.ConstrainInt("MusicVolumeLevel", 0, 10);
    again.Load();
    EXPECT_TRUE(again.entries().at(c.key) == *c.read);
  }
}

// A preferences file the store cannot read stays: nothing is written over it, and the player
// hears of it once.
TEST_F(PrefsStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  const std::string path = folder_.File(PrefsStore::kFileName);
  ASSERT_TRUE(Files::WriteAllText(path, "int \"a\" 5\n").ok());
  ::chmod(path.c_str(), 0);
  PrefsStore store = Reloaded();
  EXPECT_TRUE(store.held());
  store.SetInt("a", 6);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.TakeUntoldProblem().empty());
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(Reloaded().GetInt("a"), 5);
}

}  // namespace
}  // namespace engine
