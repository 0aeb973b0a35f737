/*
 * Sends saved runs through a real file and checks that defaults and missing values come back as
 * they were. Each test fills a SavedGame, passes it to ThroughTheFile, which saves it and loads it
 * again from disk, and compares only the copy that was read.
 */
#include "game/savedrun/SavedGame.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"

namespace {

using game::FileLoader;

class SavedGameTest : public ::testing::Test {
 protected:
  // Writes the run as the game saves it and reads it back as the game restores it.
  static game::SavedGame ThroughTheFile(const game::SavedGame& run) {
    // The 1 here must match the player count given to GetSavedGame below, or the load would look
    // for a different file.
    const std::string path = FileLoader::CurrentPath(FileLoader::SavedGameRecordPart(1));
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value; after a failed write the read still runs.
    EXPECT_TRUE(game::SaveLoad::SaveFile(path, game::ToValue(run)));
    return FileLoader::GetSavedGame(1, game::DataLocation::Disk);
  }

  engine::testing::Harness harness_;
};

TEST_F(SavedGameTest, AFreshRunReadsBackEmpty) {
  const game::SavedGame read = ThroughTheFile(game::SavedGame());
  EXPECT_EQ(read.savedGameVersion, 0);
  EXPECT_EQ(read.challengeType, game::ChallengeType::None);
  EXPECT_TRUE(read.savedHeroes.empty());
  EXPECT_TRUE(read.roomSequencesCompleted.empty());
  EXPECT_TRUE(read.roomNumbersToLevelUpEnemyStats.empty());
  // Pointers let one loop cover the separate stats fields; a monster added to the record needs
  // adding here to be checked.
  for (const game::MonsterStats* stats :
       {&read.archerStats, &read.conductorStats, &read.fireMageStats, &read.ogreStats,
        &read.zaerieStats, &read.leaperStats, &read.flailKnightStats, &read.feelerStats,
        &read.bloatStats, &read.hydraStats, &read.didorStats, &read.biggunsStats,
        &read.poisonTrapStats, &read.spikeTrapStats, &read.pinwheelStats}) {
    EXPECT_EQ(stats->health, 0);
    EXPECT_EQ(stats->damage, 0);
  }
}

// Gear is named by its textID, never by a weapon kind, and sits in no weapon wheel slot; a
// weapon of a kind without a name (a bow) is saved without one.
TEST_F(SavedGameTest, GearAndNamelessWeaponsKeepTheirNullsThroughTheFile) {
  game::SavedGame run;
  game::SavedHero hero;
  game::SavedShield shield;
  shield.textID = "GhoulhideShield";
  hero.savedShields.push_back(shield);
  game::SavedHat hat;
  hat.textID = "MercenaryHelm";
  hero.savedHats.push_back(hat);
  game::SavedOutfit outfit;
  outfit.textID = "TreasureHunterOutfit";
  hero.savedOutfits.push_back(outfit);
  game::SavedWeapon bow;
  // Only the rarity is set, leaving the kind and name null; the 2 shows that the weapon read back
  // is the one written.
  bow.rarity = 2;
  hero.savedWeapons.push_back(bow);
  run.savedHeroes.push_back(hero);

  const game::SavedGame read = ThroughTheFile(run);
  ASSERT_EQ(read.savedHeroes.size(), 1u);
  const game::SavedHero& h = read.savedHeroes[0];
  ASSERT_EQ(h.savedShields.size(), 1u);
  ASSERT_EQ(h.savedHats.size(), 1u);
  ASSERT_EQ(h.savedOutfits.size(), 1u);
  // Hats and outfits are reachable through SavedShield pointers, so one set of checks serves all
  // three lists.
  const game::SavedShield* gear[] = {&h.savedShields[0], &h.savedHats[0], &h.savedOutfits[0]};
  const char* textIDs[] = {"GhoulhideShield", "MercenaryHelm", "TreasureHunterOutfit"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(textIDs[i]);
    // The two kinds of "nothing" must stay distinct: an unset weaponType returns as null, while an
    // unset stringIDForName returns as an empty string.
    EXPECT_EQ(gear[i]->weaponType, std::nullopt);
    EXPECT_EQ(gear[i]->weaponWheelSlotIndex, -1);
    EXPECT_EQ(gear[i]->textID, textIDs[i]);
    EXPECT_EQ(gear[i]->stringIDForName, "");
  }
  ASSERT_EQ(h.savedWeapons.size(), 1u);
  EXPECT_EQ(h.savedWeapons[0].weaponType, std::nullopt);
  EXPECT_EQ(h.savedWeapons[0].equipmentName, std::nullopt);
  EXPECT_EQ(h.savedWeapons[0].rarity, 2);
}

}  // namespace
