/*
 * Checks the static PlayerPrefs calls against a real PrefsStore. The fixture binds a new store
 * over its own temporary folder before each test and unbinds it afterwards. Tests write through
 * PlayerPrefs and look into the store directly, or unbind early to see what the calls answer with
 * no store behind them.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/storage/PrefsStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Bind(&store_); }
  // The binding is static and outlives the test, while store_ is destroyed with the fixture just
  // after this, so it must be cleared here.
  void TearDown() override { PlayerPrefs::Bind(nullptr); }

  testing_storage::TempFolder folder_;
  // Must stay declared after folder_, whose path its initializer reads.
  PrefsStore store_{folder_.path()};
};

TEST_F(PlayerPrefsTest, ForwardsToTheBoundStore) {
  PlayerPrefs::SetInt("AutoEquipBetterLoot", -1);
  PlayerPrefs::SetFloat("MobileButtonsHorizontalPercentage", 0.25f);
  PlayerPrefs::SetString("PreviousPlayerName2", "Vel");

  EXPECT_EQ(store_.GetInt("AutoEquipBetterLoot"), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("AutoEquipBetterLoot"), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("MobileButtonsHorizontalPercentage"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("PreviousPlayerName2"), "Vel");
  EXPECT_TRUE(PlayerPrefs::HasKey("PreviousPlayerName2"));

  PlayerPrefs::DeleteKey("PreviousPlayerName2");
  EXPECT_FALSE(store_.HasKey("PreviousPlayerName2"));
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(store_.entries().empty());
}

TEST_F(PlayerPrefsTest, AbsentKeysAnswerZeroEmptyOrTheGivenDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("highScoreRoomNumber"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("SfxVolumeLevel", 10), 10);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent", 0.18f), 0.18f);
  EXPECT_EQ(PlayerPrefs::GetString("absent", "x"), "x");
}

TEST_F(PlayerPrefsTest, SaveWritesTheBoundStore) {
  PlayerPrefs::SetInt("Alpha194Initialised", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // A second store on the same folder shares no memory with store_, so the 1 can only come from
  // disk.
  PrefsStore reread(folder_.path());
  reread.Load();
  EXPECT_EQ(reread.GetInt("Alpha194Initialised"), 1);
}

TEST_F(PlayerPrefsTest, UnboundCallsAnswerDefaultsAndDoNothing) {
  store_.SetInt("kept", 3);
  PlayerPrefs::Bind(nullptr);

  PlayerPrefs::SetInt("kept", 4);
  PlayerPrefs::SetString("new", "x");
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("kept", 5), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
  EXPECT_FALSE(PlayerPrefs::Save());

  // Asked of store_ directly: still 3, so neither the 4 nor DeleteAll reached it.
  EXPECT_EQ(store_.GetInt("kept"), 3);
  EXPECT_FALSE(store_.HasKey("new"));
}

}  // namespace
}  // namespace engine
