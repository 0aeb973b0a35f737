// The game's own save files against Mono's BinaryFormatter (SaveFiles.cs with Interop.cs hold
// the records as the peer declares them): Mono reads the settings file we write to the same values,
// we read the one it writes, and every record kind comes back from a Mono read and write unchanged,
// which pins class, member and enum names, member types and order, and the list shapes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/testing/Harness.h"
#include "game/core/PrefabMaster.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/core/saves/SettingsManager.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/progression/TreasureChest.h"
#include "game/savedrun/GameSaver.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/interop/Command.h"
#include "tests/interop/MonoPeerTest.h"

namespace {

namespace nrbf = engine::nrbf;

// --- records with something in every member, lists of more than one entry included

game::SavedWeapon Weapon(const char* kind, int rarity) {
  game::SavedWeapon weapon;
  // A null kind leaves weaponType unset, which is written as a null string.
  if (kind) weapon.weaponType = kind;
  weapon.equipmentName = "";
  weapon.rarity = rarity;
  weapon.isEquipped = rarity == 3;
  // Odd rarities take a slot of the same number and even ones take -1: rarity 3 gives slot 3,
  // rarity 4 gives -1.
  weapon.weaponWheelSlotIndex = rarity % 2 ? rarity : -1;
  // Rarity is also the number of attributes. Rarity 3 yields AxeDamage 30, CritChance 31 and
  // AxeDamage 32, so an entry that is lost or swapped can be told by its amount.
  for (int a = 0; a < rarity; ++a) {
    weapon.attributes.push_back(
        {a % 2 ? game::EquipmentAttributeType::CritChance : game::EquipmentAttributeType::AxeDamage,
         10 * rarity + a});
  }
  // Gives "Weapon_Axe_10" for "Axe", and an empty string, not null, when there is no kind.
  weapon.stringIDForName = kind ? std::string("Weapon_") + kind + "_10" : "";
  return weapon;
}

template <class Gear>
Gear GearPiece(const char* textID, int rarity) {
  Gear gear;
  // Assigns just the SavedWeapon part of the gear, and textID is set on its own afterwards. Gear
  // can be any type that derives from SavedWeapon and has a textID.
  static_cast<game::SavedWeapon&>(gear) = Weapon(nullptr, rarity);
  gear.textID = textID;
  return gear;
}

// `n` tells the heroes of one run apart: Hero(1) has base damage 11 and 345 coins, Hero(2) has 12
// and 690.
game::SavedHero Hero(int n) {
  game::SavedHero hero;
  hero.baseDamage = 10 + n;
  hero.health = 80;
  hero.maxHealth = 120;
  hero.coins = 345 * n;
  hero.soulsEarned = 77;
  hero.soulGroups = 2;
  hero.savedPassives.critChance = 5;
  hero.savedPassives.healthOnKill = 1;
  hero.savedConsumables.push_back({"HealthPotion", 2, true, 0});
  hero.savedConsumables.push_back({"AntiStunPotion", 1, false, -1});
  // The third weapon has no kind, so a null string sits in a list beside weapons that have one.
  hero.savedWeapons = {Weapon("Axe", 3), Weapon("Katana", 5), Weapon(nullptr, 1)};
  hero.savedShields.push_back(GearPiece<game::SavedShield>("VelsorsShield", 4));
  hero.savedHats.push_back(GearPiece<game::SavedHat>("AdventurerHat", 2));
  hero.savedOutfits.push_back(GearPiece<game::SavedOutfit>("Ghoulhide", 6));
  return hero;
}

game::SavedGame SomeRun() {
  game::SavedGame run;
  run.savedGameVersion = 1;
  run.roomsCleared = 23;
  run.timeElapsed = 1834.5f;
  run.challengeType = game::ChallengeType::KatanaChallenge;
  // Two heroes, so that the record classes inside a hero occur more than once in the same stream.
  run.savedHeroes = {Hero(1), Hero(2)};
  run.roomSequencesCompleted = {"HydraRoomSequence", "CTFRoomSequence", "HydraRoomSequence"};
  run.roomNumbersToLevelUpEnemyStats = {25, 30};
  run.archerStats = {30, 6};
  run.pinwheelStats = {0, 12};
  run.numberOfTimesEnemiesHaveLevelledUp = 4;
  return run;
}

game::HighScoreList Scores() {
  game::HighScoreList list;
  list.kittensSacrificed = 2;
  // Eleven scores, the most a list keeps: the list's capacity is then 16.
  for (int i = 0; i < 11; ++i) {
    game::HighScore score;
    score.enemiesSlain = 100 - i;
    score.roomsCleared = 20 - i;
    score.secondsPlayed = 900 + i;
    score.kittensSacrificed = 2;
    score.ashcrondelVersion = 402;
    // The base is noon UTC on 1 March 2024, and the scores follow one hour apart, so each has a
    // date of its own. The LL suffix keeps the arithmetic in 64 bits.
    score.dateTime = {nrbf::DateTime::kUnixEpochTicks +
                          (1709294400LL + i * 3600) * nrbf::DateTime::kTicksPerSecond,
                      nrbf::DateTimeKind::Local};
    list.highScores.push_back(score);
  }
  return list;
}

game::SavedSettings Settings() {
  game::SavedSettings settings;
  settings.lockCursorToWindow = false;
  // Written as true on purpose: the test of our own file expects Mono to see True, while the test
  // of our reader expects the flag off after a load.
  settings.allowBlood = true;
  settings.mobileMovementTouchType = game::MobileMovementTouchType::Static;
  settings.mobileStaticMovementPositionX = 0.31f;
  settings.mobileStaticMovementPositionY = 0.62f;
  settings.language = game::Language::PortugueseBrazil;
  settings.languageHasBeenSet = true;
  return settings;
}

class SaveFilesInterop : public interop::MonoPeerTest<SaveFilesInterop> {
 public:
  static constexpr const char* kFolderPrefix = "ashcrondel-savefiles";
  // The save-file records share their C# classes with the other peer program.
  static std::string McsArguments() {
    // Interop.cs is also compiled alone as the peer of another suite and so has an entry point of
    // its own. The -main option says which class starts this program.
    const std::string sources = ASHCRONDEL_INTEROP_DIR;
    return "-main:SaveFiles " + sources + "/Interop.cs " + sources + "/SaveFiles.cs";
  }

 protected:
  static nrbf::Value ReadStream(const std::string& file) {
    const auto bytes = engine::Files::ReadAllBytes(file);
    // A failure comes back as a string value with the reason in it. That cannot equal a record, so
    // the caller's comparison fails without a separate check.
    if (!bytes) return nrbf::Value::Of("unreadable: " + bytes.error());
    const auto root = nrbf::Reader::Read(*bytes);
    return root ? *root : nrbf::Value::Of("undecodable: " + root.error());
  }
};

TEST_F(SaveFilesInterop, MonoReadsOurSettingsFileToTheSameValues) {
  engine::testing::Harness harness;
  // The scene holds nothing but a SettingsManager, which is enough to save settings and avoids
  // loading the game's content.
  harness.engine().scenes().Register("Settings", [] {
    engine::GameObject::Create("SettingsManager")->AddComponent<game::SettingsManager>();
  });
  harness.StartScene("Settings");
  // Global is used straight away, so the scene that creates the manager must have started.
  game::SettingsManager::Global->savedSettings = Settings();
  game::SettingsManager::Global->SaveSettings();

  const std::string file = harness.dataDir() + "/SavedSettings.curgen.ashcrondel";
  ASSERT_EQ(Run("mono " + Peer() + " settings " + file), 0) << output_;
  // The peer prints the enums by name, so this checks that the numbers we store mean the same to
  // both sides.
  EXPECT_EQ(output_,
            "lockCursorToWindow=False\n"
            "allowBlood=True\n"
            "mobileMovementTouchType=Static\n"
            "mobileStaticMovementPositionX=0.31\n"
            "mobileStaticMovementPositionY=0.62\n"
            "language=PortugueseBrazil\n"
            "languageHasBeenSet=True\n");
}

TEST_F(SaveFilesInterop, OurSettingsReaderReadsMonosFile) {
  engine::testing::Harness harness;
  const std::string file = harness.dataDir() + "/SavedSettings.curgen.ashcrondel";
  // Mono puts its file under the name our loader looks for, and this has to happen before the load
  // below.
  ASSERT_EQ(Run("mono " + Peer() + " write-settings " + file), 0) << output_;

  const game::SavedSettings read = game::FileLoader::GetSavedSettings(game::DataLocation::Disk);
  EXPECT_FALSE(read.lockCursorToWindow);
  EXPECT_FALSE(read.allowBlood) << "blood is off after every load";
  EXPECT_EQ(read.mobileMovementTouchType, game::MobileMovementTouchType::Static);
  // Exact equality is right for these floats, since the stream stores their four bytes and no
  // decimal text lies between.
  EXPECT_EQ(read.mobileStaticMovementPositionX, 0.42f);
  EXPECT_EQ(read.mobileStaticMovementPositionY, 0.07f);
  EXPECT_EQ(read.language, game::Language::Romanian);
  EXPECT_TRUE(read.languageHasBeenSet);
  EXPECT_FALSE(harness.LogContains("Failed to deserialize"));
}

TEST_F(SaveFilesInterop, EveryRecordComesBackFromMonoUnchanged) {
  struct Case {
    const char* name;
    nrbf::Value record;
  };
  // The fresh SavedGame covers a record with its members at their defaults, next to SomeRun()
  // which fills them. The challenge and achievement times include 0.0 and fractions, to show that
  // they travel as doubles.
  const Case cases[] = {
      {"SavedGame", game::ToValue(SomeRun())},
      {"fresh SavedGame", game::ToValue(game::SavedGame())},
      {"SavedChallenges", game::ToValue(game::SavedChallenges{
                              {{game::ChallengeType::GrenadeChallenge, 0.0, 7},
                               {game::ChallengeType::DoubleSpeedChallenge, 1709294400.5, 20},
                               {game::ChallengeType::ShieldChallenge, 0.0, 1}}})},
      {"SavedLocalAchievements",
       game::ToValue(game::SavedLocalAchievements{{{"Mmm, Tasty", 1709294400.0}, {"Zoë", 3.25}}})},
      {"HighScoreList", game::ToValue(Scores())},
      {"SavedSettings", game::ToValue(Settings())},
  };
  engine::testing::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ours = harness.dataDir() + "/ours.bin";
    const std::string theirs = harness.dataDir() + "/theirs.bin";
    // The file is written by the game's own SaveFile, so the route to disk is tested along with
    // the record.
    ASSERT_TRUE(game::SaveLoad::SaveFile(ours, c.record));
    ASSERT_EQ(Run("mono " + Peer() + " roundtrip " + ours + " " + theirs), 0) << output_;
    // The whole tree must match, so a member that the peer's class lacks, names differently or
    // declares in another order shows up here.
    EXPECT_TRUE(ReadStream(theirs) == c.record);
  }
}

// A run the game saved, read and written again by Mono, is the run the next game resumes: the
// heroes' gear crosses both ways.
TEST_F(SaveFilesInterop, AGameSavedRunRewrittenByMonoResumesWithItsGear) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  std::string dataDir;
  {
    engine::testing::Harness first(options);
    // The first harness serves to find a place for the data folder. The two harnesses after it are
    // given this path through the options, so the second of them finds what the first one saved.
    dataDir = first.dataDir() + "-kept";
    std::filesystem::create_directories(dataDir);
    options.dataDir = dataDir;
  }
  std::string path;
  {
    // The inner scope destroys this harness before Mono touches the file and before the next one
    // is built.
    engine::testing::Harness first(options);
    first.StartScene("Dungeon-Day14");
    gametest::BuildTheTown(first);
    game::Hero& hero = *game::Hero::GetHero();
    engine::GameObject* katana =
        engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->katana());
    // The attributes are assigned before the katana is handed to the hero, so the item is complete
    // when it enters the inventory.
    katana->AddComponent<game::EquipmentAttributes>()->AssignRandomAttributes(4, &hero);
    game::TreasureChest::InitLootForHero(nullptr, katana, &hero, false);
    // A known amount, which the resumed hero is checked against.
    hero.coins = 99;
    game::GameSaver::global->SaveGame();
    // The path is asked for while the harness is alive and kept in the outer scope for the steps
    // that follow.
    path = game::FileLoader::CurrentPath(game::FileLoader::SavedGameRecordPart(1));
    ASSERT_TRUE(engine::Files::Exists(path));
  }
  const std::string theirs = dataDir + "/theirs.bin";
  ASSERT_EQ(Run("mono " + Peer() + " roundtrip " + path + " " + theirs), 0) << output_;
  // Mono writes to a second file first, and the rename then replaces the game's save with it. From
  // here on the save the game finds is the one Mono wrote.
  std::filesystem::rename(theirs, path);

  engine::testing::Harness next(options);
  // The same scene and town are set up again, so that the run is resumed in the place where it was
  // saved.
  next.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(next);
  // Checked first because a save that was refused would also explain wrong coins and missing items
  // below.
  EXPECT_TRUE(next.LogContains("SavedGame loaded okay."));
  const game::Hero& back = *game::Hero::GetHero();
  EXPECT_EQ(back.coins, 99);
  std::vector<std::string> tags;
  for (const auto& item : back.inventory->items) tags.push_back(item->gameObject()->tag());
  // The order matters as well as the contents: the katana was handed over last and has to come
  // back last.
  EXPECT_EQ(tags, (std::vector<std::string>{"HealthPotion", "Axe", "Katana"}));
  // The test created this folder itself, so it also removes it.
  std::filesystem::remove_all(dataDir);
}

}  // namespace
