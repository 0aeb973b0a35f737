/*
 * Exercises saving, loading and deleting record files in the harness's data folder, and checks the
 * log lines as well as the results. Small records make the trip to disk and back; then unreadable
 * bytes and saves that cannot succeed show what remains on disk after a failure. The log is read
 * through a global sink, so the counted texts contain the path of the file in question, which
 * keeps one file's reports apart from another's.
 */
#include "game/core/saves/SaveLoad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/MemberType.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/Writer.h"
#include "engine/testing/Harness.h"

namespace {

namespace nrbf = engine::nrbf;
using game::SaveLoad;

// Equal arguments build equal records, which lets a test compare a loaded record with a freshly
// built one.
nrbf::Value Stats(int health, int damage) {
  return nrbf::ObjectBuilder("MonsterStats").Add("health", health).Add("damage", damage).Build();
}

// Serialises in memory, so that a test can cut the bytes up before they reach a file. The value
// has to be one the writer accepts, as those from Stats() are.
std::vector<uint8_t> Bytes(const nrbf::Value& value) {
  return *nrbf::Writer::Write(value);
}

class SaveLoadTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return harness_.dataDir() + "/" + name; }

  // Writes raw bytes without going through SaveLoad, so a test can plant content that is no valid
  // record.
  static void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(engine::Files::WriteAllBytes(path, bytes).ok());
  }
  // A failed read comes back as an empty vector and does not fail the test by itself.
  static std::vector<uint8_t> Get(const std::string& path) {
    auto bytes = engine::Files::ReadAllBytes(path);
    return bytes ? *bytes : std::vector<uint8_t>{};
  }
  static size_t LogLines() { return engine::LogSink::Get().Lines().size(); }
  static bool Logged(const std::string& text) { return engine::LogSink::Get().Contains(text); }
  static size_t Count(const std::string& text) { return engine::LogSink::Get().Count(text); }

  engine::testing::Harness harness_;
};

TEST_F(SaveLoadTest, ARecordWrittenIsTheRecordRead) {
  const std::string path = File("MonsterStats.curgen.ashcrondel");
  ASSERT_TRUE(SaveLoad::SaveFile(path, Stats(12, 3)));
  const auto read = SaveLoad::LoadFile(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(*read == Stats(12, 3));
  EXPECT_TRUE(Logged("SaveLoad is attempting to load file " + path));

  // Writing again replaces the whole content.
  ASSERT_TRUE(SaveLoad::SaveFile(path, Stats(40, 9)));
  EXPECT_TRUE(*SaveLoad::LoadFile(path) == Stats(40, 9));
}

TEST_F(SaveLoadTest, AMissingFileIsNoFailure) {
  const std::string path = File("Nothing.curgen.ashcrondel");
  // Taken just before the load, so that lines logged earlier, such as during start-up, do not
  // count.
  const size_t before = LogLines();
  EXPECT_FALSE(SaveLoad::LoadFile(path).has_value());
  EXPECT_EQ(LogLines(), before + 1) << "only the attempt is logged";
  // Deleting a file that is not there answers false, which tells it apart from a real removal.
  EXPECT_FALSE(SaveLoad::DeleteFile(path));
  EXPECT_EQ(LogLines(), before + 1) << "deleting nothing logs nothing";
}

TEST_F(SaveLoadTest, DeleteRemovesTheFile) {
  const std::string path = File("Gone.curgen.ashcrondel");
  ASSERT_TRUE(SaveLoad::SaveFile(path, Stats(1, 1)));
  EXPECT_TRUE(SaveLoad::DeleteFile(path));
  EXPECT_FALSE(engine::Files::Exists(path));
}

// A file that cannot be read is reported once and kept beside as .damaged; the owner's next
// write replaces the file but never the kept copy.
TEST_F(SaveLoadTest, ADamagedFileIsReportedOnceAndKeptBeside) {
  // Half of a valid stream starts well and breaks off on the way, so it fails later in the reading
  // than bytes that are no stream at all.
  std::vector<uint8_t> truncated = Bytes(Stats(12, 3));
  truncated.resize(truncated.size() / 2);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"not a stream", {'h', 'e', 'l', 'l', 'o'}},
      {"cut short", truncated},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The distance from the start of the array is the case's index, giving Damaged_0, Damaged_1
    // and Damaged_2, so no case meets another's file or kept copy. This needs c to be a reference
    // into the array; a copy would have an unrelated address.
    const std::string path = File(std::string("Damaged_") + std::to_string(&c - cases));
    Put(path, c.bytes);

    EXPECT_FALSE(SaveLoad::LoadFile(path).has_value());
    // The path is part of the counted text, so the count is for this case alone.
    EXPECT_EQ(Count("SaveLoad.LoadFile(): Failed to deserialize a file " + path + " (Reason: "),
              1u);
    EXPECT_EQ(Get(path + ".damaged"), c.bytes);
    EXPECT_EQ(Get(path), c.bytes) << "the file stays until its owner writes";

    ASSERT_TRUE(SaveLoad::SaveFile(path, Stats(5, 5)));
    EXPECT_TRUE(*SaveLoad::LoadFile(path) == Stats(5, 5));
    EXPECT_EQ(Get(path + ".damaged"), c.bytes);
  }
}

TEST_F(SaveLoadTest, AFailedWriteIsLoggedWithItsReasonAndLeavesTheOldFile) {
  // The parent folders do not exist, and a save is expected to fail there and not to create them.
  const std::string inMissingFolder = File("no/such/folder/SavedSettings.curgen.ashcrondel");
  EXPECT_FALSE(SaveLoad::SaveFile(inMissingFolder, Stats(1, 1)));
  EXPECT_TRUE(Logged("SaveLoad.SaveFile(): Failed to serialize object to a file " +
                     inMissingFolder + " (Reason: "));

  // A record that cannot be serialised (an Int32 member holding a string) writes nothing.
  const std::string path = File("Kept.curgen.ashcrondel");
  ASSERT_TRUE(SaveLoad::SaveFile(path, Stats(7, 7)));
  const nrbf::Value unfit =
      nrbf::ObjectBuilder("MonsterStats")
          .Add("health", nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32),
               nrbf::Value::Of("x"))
          .Build();
  EXPECT_FALSE(SaveLoad::SaveFile(path, unfit));
  // The good save just before must not have logged this text, so the one line belongs to the
  // failed save.
  EXPECT_EQ(Count("SaveLoad.SaveFile(): Failed to serialize object to a file " + path), 1u);
  // The old record 7, 7 must still be whole, so a save may not empty the file before it knows that
  // the new content can be written.
  EXPECT_TRUE(*SaveLoad::LoadFile(path) == Stats(7, 7));
}

}  // namespace
