/*
 * Writes save files straight into the harness's data folder, reads them through FileLoader and
 * compares whole records as value trees. Kinds lists the file names, log texts and functions of
 * each kind of save, and most of the general tests loop over that table. What a read finds wrong
 * shows in four places: a fresh record, a log line, a .damaged copy beside the file, and a hold in
 * SaveLoad that refuses later saves. Tests of copies and holds therefore read first and look or
 * save afterwards.
 */
#include "game/core/saves/FileLoader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/Writer.h"
#include "engine/testing/Harness.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SaveLoad.h"
#include "game/progression/HighScoreListBuilder.h"
#include "game/savedrun/GameSaver.h"

namespace {

namespace nrbf = engine::nrbf;
using game::DataLocation;
using game::FileLoader;

// --- records a player could have saved, unlike a fresh one in at least one field

game::SavedGame SomeRun() {
  // Each list gets an item, because Scramble can only change fields of items that exist and the
  // range test below alters the first hero's first weapon, consumable, shield and outfit by index.
  game::SavedGame run;
  run.savedGameVersion = 1;
  run.roomsCleared = 14;
  run.challengeType = game::ChallengeType::AxeChallenge;
  // One of every kind of thing a hero carries.
  game::SavedHero hero;
  hero.coins = 120;
  hero.savedConsumables.push_back({"HealthPotion", 2, true, 0});
  game::SavedWeapon axe;
  axe.weaponType = "Axe";
  axe.attributes.push_back({game::EquipmentAttributeType::KatanaDamage, 4});
  hero.savedWeapons.push_back(axe);
  game::SavedShield shield;
  shield.textID = "VelsorsShield";
  hero.savedShields.push_back(shield);
  game::SavedHat hat;
  hat.textID = "VelsorsHelm";
  hero.savedHats.push_back(hat);
  game::SavedOutfit outfit;
  outfit.textID = "MercenarySuit";
  hero.savedOutfits.push_back(outfit);
  run.savedHeroes.push_back(hero);
  run.roomSequencesCompleted = {"HydraRoomSequence"};
  run.roomNumbersToLevelUpEnemyStats = {25};
  run.ogreStats = {40, 9};
  return run;
}

game::SavedChallenges SomeChallenges() {
  game::SavedChallenges challenges;
  challenges.savedChallenges.push_back(
      {game::ChallengeType::SpikedClubChallenge, 1709294400.0, 20});
  return challenges;
}

game::SavedLocalAchievements SomeAchievements() {
  game::SavedLocalAchievements achievements;
  achievements.earnedAchievements.push_back({"Mmm, Tasty", 1709294400.0});
  return achievements;
}

game::HighScoreList SomeScores(int kittens) {
  game::HighScoreList list;
  // Callers pass 3, the number that also stands in the name of the high-score file they use.
  list.kittensSacrificed = kittens;
  game::HighScore score;
  score.roomsCleared = 9;
  score.dateTime = {638449124000000000, nrbf::DateTimeKind::Local};
  list.highScores.push_back(score);
  return list;
}

game::SavedSettings SomeSettings() {
  // allowBlood is left at its default here: the reader answers false whatever the file holds, and
  // the plain round trip compares the whole record.
  game::SavedSettings settings;
  settings.lockCursorToWindow = false;
  settings.mobileMovementTouchType = game::MobileMovementTouchType::Static;
  settings.language = game::Language::German;
  settings.languageHasBeenSet = true;
  return settings;
}

// One kind of save file: its names, a stored record, and its reader, both as the record's
// value so that the table can compare any kind.
struct Kind {
  // Also the record's class name, which the readers report as the expected class when a file holds
  // something else.
  const char* name;
  const char* currentFile;
  // Empty for a record without an older file.
  const char* legacyFile;
  // The start of the line logged when the file is found; the path follows it, and for some kinds
  // the ending that Suffix gives.
  const char* currentText;
  const char* legacyText;
  // A function instead of a value, so each use builds the record anew and a test may change its
  // own without touching the next.
  std::function<nrbf::Value()> stored;
  std::function<nrbf::Value()> fresh;
  // Kinds whose reader takes no location ignore the argument.
  std::function<nrbf::Value(DataLocation)> read;
};

// The bindings record holds no members of its own; a file of its class stands for one.
nrbf::Value Bindings() {
  // Stored and fresh are the same record for this kind, so comparing them tells nothing; the log
  // lines and the kept copies are what show that its file was met.
  return nrbf::ObjectBuilder("HeroInput").Build();
}

// The bindings row keeps a reference to the hero, so the hero must outlive the returned table.
std::vector<Kind> Kinds(const game::Hero& hero) {
  using game::ToValue;
  return {
      {"SavedGame", "SavedGame_1Player.curgen.ashcrondel", "SavedGame_1Player.ashcrondel",
       "Curgen SavedGame file exists @ ", "Oldgen SavedGame file exists @ ",
       [] { return ToValue(SomeRun()); }, [] { return ToValue(game::SavedGame()); },
       [](DataLocation at) { return ToValue(FileLoader::GetSavedGame(1, at)); }},
      {"SavedChallenges", "Challenges.curgen.ashcrondel", "Challenges.ashcrondel",
       "Curgen SavedChallenges file exists @ ", "Oldgen SavedChallenges file exists @ ",
       [] { return ToValue(SomeChallenges()); }, [] { return ToValue(game::SavedChallenges()); },
       [](DataLocation at) { return ToValue(FileLoader::GetSavedChallenges(at)); }},
      {"SavedLocalAchievements", "LocalAchievements.curgen.ashcrondel",
       "LocalAchievements.ashcrondel", "Curgen SavedLocalAchievements file exists @ ",
       "Oldgen SavedLocalAchievements file exists @ ", [] { return ToValue(SomeAchievements()); },
       [] { return ToValue(game::SavedLocalAchievements()); },
       [](DataLocation) { return ToValue(FileLoader::GetSavedLocalAchievements()); }},
      {"HeroInput", "HeroInput_Player2.curgen.ashcrondel", "HeroInput_Player2.ashcrondel",
       "Curgen HeroInput file exists @ ", "Oldgen HeroInput file exists @ ", Bindings, Bindings,
       [&hero](DataLocation) {
         FileLoader::GetHeroInput(hero);
         return Bindings();
       }},
      {"HighScoreList", "HighScoreList_KittensSacrificed_3.curgen.ashcrondel",
       "HighScoreList_KittensSacrificed_3.ashcrondel", "Curgen HighScoreList file exists @ ",
       "Oldgen HighScoreList file exists @ ", [] { return ToValue(SomeScores(3)); },
       [] { return ToValue(game::HighScoreList()); },
       [](DataLocation at) { return ToValue(FileLoader::GetHighScoreList(3, at)); }},
      {"SavedSettings", "SavedSettings.curgen.ashcrondel", "",
       "Curgen SavedSettings file exists @ ", "", [] { return ToValue(SomeSettings()); },
       [] { return ToValue(game::SavedSettings()); },
       [](DataLocation at) { return ToValue(FileLoader::GetSavedSettings(at)); }},
  };
}

// Gives every number, flag and text of a record's tree a value of its own, so that a member
// that is not read, or is read into another field, shows. Enums keep the stored values
// (readers correct unknown ones); lists keep their bookkeeping and only their items change.
void Scramble(nrbf::Value& value, int& counter) {
  switch (value.kind()) {
    case nrbf::Value::Kind::Primitive:
      switch (value.primitiveType()) {
        case nrbf::PrimitiveType::Int32:
          value = nrbf::Value::Of(static_cast<int32_t>(++counter));
          break;
        case nrbf::PrimitiveType::Boolean:
          // A flag has only two values, so it cannot be unique; turning it over at least makes it
          // differ from what was stored.
          value = nrbf::Value::Of(!*value.As<bool>());
          break;
        case nrbf::PrimitiveType::Single:
          // Halves and quarters have exact binary forms, so these numbers survive writing and
          // reading bit for bit and can be compared with ==.
          value = nrbf::Value::Of(static_cast<float>(++counter) + 0.5f);
          break;
        case nrbf::PrimitiveType::Double:
          value = nrbf::Value::Of(static_cast<double>(++counter) + 0.25);
          break;
        case nrbf::PrimitiveType::DateTime: {
          const nrbf::DateTime date = *value.As<nrbf::DateTime>();
          // Only the ticks move; the kind stays, so a reader that drops it would still show.
          value = nrbf::Value::Of(nrbf::DateTime{date.ticks + ++counter, date.kind});
          break;
        }
        default:
          break;
      }
      break;
    case nrbf::Value::Kind::String:
      value = nrbf::Value::Of("text" + std::to_string(++counter));
      break;
    case nrbf::Value::Kind::Object: {
      nrbf::Object& object = *value.MutableObject();
      // An enum is stored as a value type with the single member value__, and this is where it is
      // left alone.
      if (object.isValueType() && object.Find("value__")) break;
      if (object.className().starts_with("System.Collections.Generic.List`1")) {
        // _items is the list's backing array and may be longer than the list. Only the first _size
        // slots hold items; the rest is spare room and keeps its content.
        const int32_t size = *object.Find("_size")->As<int32_t>();
        std::span<nrbf::Value> items =
            object.values()[object.info().IndexOf("_items")].MutableArray()->elements();
        for (int32_t i = 0; i < size; ++i) Scramble(items[i], counter);
        break;
      }
      // Values and member names are parallel arrays, so one index serves both.
      for (size_t i = 0; i < object.values().size(); ++i) {
        nrbf::Value& member = object.values()[i];
        const std::string& name = object.info().members[i].name;
        // An item's kind must stay a name the game can make again; the record holds one kind
        // of each list, so a kind read into another list's field still shows.
        if (name == "weaponType" || name == "consumableType" || name == "textID") continue;
        Scramble(member, counter);
        // The few members with a narrow range stay in it, still each its own value.
        if (name == "rarity" || name == "kittensSacrificed") {
          // The call above has already moved the counter on; this folds it into 1 to 7. A counter
          // of 9 gives 9 % 7 + 1 = 3, and 7 gives 1.
          member = nrbf::Value::Of(static_cast<int32_t>(counter % 7 + 1));
        }
      }
      break;
    }
    default:
      break;
  }
}

// Changes the record in place. The member must exist in the record's class, since the index is
// used here without a check.
void SetMember(nrbf::Value& record, const char* member, nrbf::Value value) {
  nrbf::Object& object = *record.MutableObject();
  object.values()[object.info().IndexOf(member)] = std::move(value);
}

class FileLoaderTest : public ::testing::Test {
 protected:
  // Makes the bindings file HeroInput_Player2, the name in the table.
  FileLoaderTest() { hero_.player.number = 2; }

  std::string File(const std::string& name) const { return harness_.dataDir() + "/" + name; }
  static void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
    // A failed assertion in a helper leaves only the helper: the test is marked as failed but runs
    // on with whatever is on the disk.
    ASSERT_TRUE(engine::Files::WriteAllBytes(path, bytes).ok());
  }
  static void PutRecord(const std::string& path, const nrbf::Value& record) {
    Put(path, *nrbf::Writer::Write(record));
  }
  // A file that cannot be read and an empty file both give an empty vector, so only a match with
  // some bytes also proves that the file is there.
  static std::vector<uint8_t> Get(const std::string& path) {
    auto bytes = engine::Files::ReadAllBytes(path);
    return bytes ? *bytes : std::vector<uint8_t>{};
  }
  static bool Logged(const std::string& text) { return engine::LogSink::Get().Contains(text); }
  static size_t Count(const std::string& text) { return engine::LogSink::Get().Count(text); }
  // What a kind logs after a file's path.
  static std::string Suffix(const Kind& kind) {
    // Made a std::string first, because == between two const char* would compare addresses and not
    // letters.
    const std::string name = kind.name;
    return name == "SavedGame" || name == "HighScoreList" ? "" : ". Attempting to load...";
  }

  // Declared before the hero, so the engine is set up before the hero is built and is torn down
  // after it is gone.
  engine::testing::Harness harness_;
  game::Hero hero_;
};

TEST_F(FileLoaderTest, WithNoFileEveryReaderAnswersAFreshRecord) {
  for (const Kind& kind : Kinds(hero_)) {
    SCOPED_TRACE(kind.name);
    EXPECT_TRUE(kind.read(DataLocation::Disk) == kind.fresh());
  }
  EXPECT_TRUE(Logged("Attempting to get saved game..."));
  EXPECT_TRUE(Logged("No SavedGame file found."));
}

TEST_F(FileLoaderTest, ACurrentFileGivesTheStoredRecord) {
  for (const Kind& kind : Kinds(hero_)) {
    SCOPED_TRACE(kind.name);
    const std::string path = File(kind.currentFile);
    PutRecord(path, kind.stored());
    EXPECT_TRUE(kind.read(DataLocation::Disk) == kind.stored());
    // The count, not just the presence, is checked: one read must find and announce its file once.
    EXPECT_EQ(Count(kind.currentText + path + Suffix(kind)), 1u);
  }
}

TEST_F(FileLoaderTest, EveryMemberOfAStoredRecordIsRead) {
  for (const Kind& kind : Kinds(hero_)) {
    SCOPED_TRACE(kind.name);
    nrbf::Value stored = kind.stored();
    int counter = 0;
    // Has to come before the file is written, as the file and the expected record must hold the
    // same changed values.
    Scramble(stored, counter);
    PutRecord(File(kind.currentFile), stored);
    // The one member whose answer differs from the file. It is set only after writing, so the file
    // keeps the scrambled value while the expected record has the false that the reader always
    // answers.
    if (std::string(kind.name) == "SavedSettings")
      SetMember(stored, "allowBlood", nrbf::Value::Of(false));
    EXPECT_TRUE(kind.read(DataLocation::Disk) == stored);
  }
}

// A damaged current file gives a fresh record even with an older file beside it, is
// reported once and kept as .damaged: the player's next save must not destroy it unseen.
TEST_F(FileLoaderTest, ADamagedCurrentFileGivesAFreshRecordAndIsKeptBeside) {
  const std::vector<uint8_t> garbage = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff};
  for (const Kind& kind : Kinds(hero_)) {
    SCOPED_TRACE(kind.name);
    const std::string path = File(kind.currentFile);
    Put(path, garbage);
    // A good older file lies beside the damaged one, so a reader that fell back to it would meet a
    // record it could announce.
    if (*kind.legacyFile) PutRecord(File(kind.legacyFile), kind.stored());

    EXPECT_TRUE(kind.read(DataLocation::Disk) == kind.fresh());
    EXPECT_EQ(Count("Failed to deserialize a file " + path + " (Reason: "), 1u);
    EXPECT_EQ(Get(path + ".damaged"), garbage);
    // The older file's line must be missing: the reader stops at the damaged current file and does
    // not go on to look for another.
    if (*kind.legacyFile) {
      EXPECT_FALSE(Logged(kind.legacyText));
    }
  }
}

TEST_F(FileLoaderTest, AFileHoldingAnotherRecordCountsAsDamaged) {
  for (const Kind& kind : Kinds(hero_)) {
    SCOPED_TRACE(kind.name);
    const std::string path = File(kind.currentFile);
    // A well-formed file that parses without trouble, so only the check of the class name can turn
    // it away.
    const nrbf::Value other = nrbf::ObjectBuilder("MonsterStats").Add("health", 5).Build();
    PutRecord(path, other);
    EXPECT_TRUE(kind.read(DataLocation::Disk) == kind.fresh());
    // The kind's name comes twice, first as the record being read and then as the class expected:
    // for the settings the reason is "SavedSettings: expected class SavedSettings, found
    // MonsterStats".
    EXPECT_TRUE(Logged("Failed to deserialize a file " + path + " (Reason: " + kind.name +
                       ": expected class " + kind.name + ", found MonsterStats)"));
    EXPECT_EQ(Get(path + ".damaged"), *nrbf::Writer::Write(other));
  }
}

// This build has no reader of the older generation's files: they are noticed, then a fresh
// record is answered. The settings have no older file at all.
TEST_F(FileLoaderTest, AnOlderFileAloneGivesAFreshRecord) {
  // Named as an older settings file would be, so the last check can show that the reader never
  // mentions it.
  PutRecord(File("SavedSettings.ashcrondel"), game::ToValue(SomeSettings()));
  for (const Kind& kind : Kinds(hero_)) {
    SCOPED_TRACE(kind.name);
    if (*kind.legacyFile) PutRecord(File(kind.legacyFile), kind.stored());
    EXPECT_TRUE(kind.read(DataLocation::Disk) == kind.fresh());
    if (*kind.legacyFile) {
      EXPECT_EQ(Count(kind.legacyText + File(kind.legacyFile) + Suffix(kind)), 1u);
    }
  }
  EXPECT_FALSE(Logged("SavedSettings.ashcrondel"));
}

TEST_F(FileLoaderTest, TheDataClassLocationNeverLooksAtTheFolder) {
  for (const Kind& kind : Kinds(hero_)) {
    const std::string name = kind.name;
    if (name == "SavedLocalAchievements" || name == "HeroInput") continue;  // no location
    SCOPED_TRACE(kind.name);
    // A good file is in place, so a reader that did look in the folder would answer the stored
    // record and log the path.
    PutRecord(File(kind.currentFile), kind.stored());
    EXPECT_TRUE(kind.read(DataLocation::DataClass) == kind.fresh());
    EXPECT_FALSE(Logged(kind.currentText));
  }
}

TEST_F(FileLoaderTest, EachPlayerCountHasItsOwnSavedGame) {
  // One player gives "1Player" and larger counts take the plural, "2Players"; the older path has
  // the same stem without ".curgen".
  EXPECT_EQ(FileLoader::CurrentPath(FileLoader::SavedGameRecordPart(1)),
            File("SavedGame_1Player.curgen.ashcrondel"));
  EXPECT_EQ(FileLoader::CurrentPath(FileLoader::SavedGameRecordPart(2)),
            File("SavedGame_2Players.curgen.ashcrondel"));
  EXPECT_EQ(FileLoader::LegacyPath(FileLoader::SavedGameRecordPart(4)),
            File("SavedGame_4Players.ashcrondel"));

  game::SavedGame two = SomeRun();
  // The second hero this adds is a default one; it gives the two-player record a hero for each
  // player.
  two.savedHeroes.resize(2);
  PutRecord(File("SavedGame_2Players.curgen.ashcrondel"), game::ToValue(two));
  EXPECT_TRUE(game::ToValue(FileLoader::GetSavedGame(2, DataLocation::Disk)) == game::ToValue(two));
  // No one-player file was written, so an empty list here shows that the two-player run did not
  // leak into it.
  EXPECT_TRUE(FileLoader::GetSavedGame(1, DataLocation::Disk).savedHeroes.empty());
}

TEST_F(FileLoaderTest, SettingsReadBackWithBloodOff) {
  game::SavedSettings saved = SomeSettings();
  // Stored as true, so that the false read back can only be the reader's doing.
  saved.allowBlood = true;
  PutRecord(File("SavedSettings.curgen.ashcrondel"), game::ToValue(saved));
  const game::SavedSettings read = FileLoader::GetSavedSettings(DataLocation::Disk);
  EXPECT_FALSE(read.allowBlood);
  EXPECT_FALSE(read.lockCursorToWindow);
  EXPECT_EQ(read.language, game::Language::German);
}

// Values no build of ours writes would send the language files and the touch controls looking
// for things that do not exist: they fall back, with a warning, and the language is chosen
// again.
TEST_F(FileLoaderTest, UnknownSettingsValuesFallBackWithAWarning) {
  game::SavedSettings saved = SomeSettings();
  saved.language = static_cast<game::Language>(99);
  saved.mobileMovementTouchType = static_cast<game::MobileMovementTouchType>(7);
  PutRecord(File("SavedSettings.curgen.ashcrondel"), game::ToValue(saved));
  const game::SavedSettings read = FileLoader::GetSavedSettings(DataLocation::Disk);
  EXPECT_EQ(read.language, game::Language::Null);
  // SomeSettings marks the language as set, so the reader must have cleared the flag along with
  // the language.
  EXPECT_FALSE(read.languageHasBeenSet);
  EXPECT_EQ(read.mobileMovementTouchType, game::MobileMovementTouchType::Slider);
  EXPECT_FALSE(read.lockCursorToWindow) << "the rest of the file is kept";
  EXPECT_TRUE(Logged("SavedSettings: unknown language 99"));
  EXPECT_TRUE(Logged("SavedSettings: unknown touch movement type 7"));
}

// Stands in for an importer of older files: answers the high-score message by filling the
// builder, the way such an importer would.
class OlderFileImporter : public engine::Behaviour {
  ENGINE_COMPONENT(OlderFileImporter)

 public:
  // When false, the message is still received and the builder is left as it was.
  bool answers = true;
  std::string pathAsked;

  // Ties the name "GetHighScoreList" to the member function, so that a message sent by name can
  // reach it. The table is static and built on the first call.
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table{
        engine::Method("GetHighScoreList", &OlderFileImporter::GetHighScoreList)};
    return table;
  }
  void GetHighScoreList(std::string path) {
    pathAsked = path;
    // The record is not returned but left in the builder's global instance, where the loader picks
    // it up after the message.
    if (answers) game::HighScoreListBuilder::Global->highScoreList = SomeScores(3);
  }
};

TEST_F(FileLoaderTest, AnImporterOfOlderFilesHandsItsRecordThroughTheBuilder) {
  engine::GameObject* handler = engine::GameObject::Create("OldgenHandler");
  // The test hands the loader no pointer to the importer; it sets up only this tag, the method
  // name and the builder on the same object.
  handler->SetTag("SavedOldgenMessageHandler");
  auto* importer = handler->AddComponent<OlderFileImporter>();
  handler->AddComponent<game::HighScoreListBuilder>();
  const std::string legacy = File("HighScoreList_KittensSacrificed_3.ashcrondel");
  // Three bytes that are no record, so a correct answer can only have come through the importer.
  Put(legacy, {1, 2, 3});

  EXPECT_TRUE(game::ToValue(FileLoader::GetHighScoreList(3, DataLocation::Disk)) ==
              game::ToValue(SomeScores(3)));
  EXPECT_EQ(importer->pathAsked, legacy);

  // An importer that makes nothing this time: the record of the last import is not taken.
  importer->answers = false;
  // The importer made a record for this same path just before, so an empty list shows that the
  // loader did not take over that earlier result.
  EXPECT_TRUE(FileLoader::GetHighScoreList(3, DataLocation::Disk).highScores.empty());
}

}  // namespace

namespace {

// --- files that are not what they should be

struct Damage {
  const char* name;
  // The bytes left at the path; none for a folder in the file's place.
  std::function<std::optional<std::vector<uint8_t>>(const std::vector<uint8_t>& good)> bytes;
};

const Damage kDamages[] = {
    {"truncated",
     [](const std::vector<uint8_t>& good) {
       // Keeps the first half, rounded down: 101 bytes leave 50. The start of the file is still
       // intact, so the fault shows only when the data runs out.
       return std::optional(std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));
     }},
    {"zeroed",
     [](const std::vector<uint8_t>& good) {
       return std::optional(std::vector<uint8_t>(good.size(), 0));
     }},
    {"random",
     [](const std::vector<uint8_t>& good) {
       std::vector<uint8_t> noise(good.size());
       // The starting state must not be zero, because shifts and xors of zero give nothing but
       // zero.
       uint32_t x = 2463534242u;  // xorshift: the same noise every run
       for (uint8_t& b : noise) {
         x ^= x << 13;
         x ^= x >> 17;
         x ^= x << 5;
         b = static_cast<uint8_t>(x);
       }
       return std::optional(noise);
     }},
    {"empty", [](const std::vector<uint8_t>&) { return std::optional(std::vector<uint8_t>()); }},
    {"a folder", [](const std::vector<uint8_t>&) { return std::optional<std::vector<uint8_t>>(); }},
};

// Every kind of file in every form of damage: the reader answers a fresh record, the file is
// kept aside and the player is told, and the owner's next save writes a file that reads back.
TEST_F(FileLoaderTest, EveryFormOfDamageIsKeptAsideAndTheNextSaveWritesAGoodFile) {
  // The rounds share their paths. Each one ends with a good file saved at the path, which the next
  // form of damage then replaces.
  for (const Damage& damage : kDamages) {
    for (const Kind& kind : Kinds(hero_)) {
      SCOPED_TRACE(std::string(kind.name) + ", " + damage.name);
      const std::string path = File(kind.currentFile);
      const std::optional<std::vector<uint8_t>> bytes =
          damage.bytes(*nrbf::Writer::Write(kind.stored()));
      if (bytes) {
        Put(path, *bytes);
      } else {
        // The last round left a file here, and a folder cannot be made while it stands. In a first
        // round there is nothing to remove, which is no error.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        Put(path + "/inside", {1, 2, 3});
      }
      // Takes and drops what earlier reads reported, so that the text searched further down
      // belongs to this round.
      game::SaveLoad::TakeUntoldProblems();

      EXPECT_TRUE(kind.read(DataLocation::Disk) == kind.fresh());
      if (bytes) {
        EXPECT_EQ(Get(path + ".damaged"), *bytes);
      } else {
        // A folder is set aside whole, with what it contains, under the same .damaged name that a
        // file would get.
        EXPECT_EQ(Get(path + ".damaged/inside"), (std::vector<uint8_t>{1, 2, 3}));
      }
      EXPECT_NE(game::SaveLoad::TakeUntoldProblems().find(path + ".damaged"), std::string::npos)
          << "the player is told where the file went";

      // The save is allowed because a copy of the damage is kept by now; where no copy could be
      // made, the path is held and SaveFile refuses.
      ASSERT_TRUE(game::SaveLoad::SaveFile(path, kind.stored()));
      EXPECT_TRUE(kind.read(DataLocation::Disk) == kind.stored());
    }
  }
}

TEST_F(FileLoaderTest, TheLastThreeDamagedCopiesAreKept) {
  const std::string path = File("Challenges.curgen.ashcrondel");
  // Each new damage moves the older copies one place along. After the third read .damaged,
  // .damaged.1 and .damaged.2 hold 3, 2 and 1; the fourth puts 4 in front and 1 drops out. The
  // bytes differ each time, since the same damage again would add no copy.
  for (uint8_t i = 1; i <= 4; ++i) {
    Put(path, {i});
    FileLoader::GetSavedChallenges(DataLocation::Disk);
  }
  EXPECT_EQ(Get(path + ".damaged"), (std::vector<uint8_t>{4}));
  EXPECT_EQ(Get(path + ".damaged.1"), (std::vector<uint8_t>{3}));
  EXPECT_EQ(Get(path + ".damaged.2"), (std::vector<uint8_t>{2}));
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged.3"));
}

// Settings, bindings, challenges and achievements are read at every start and rewritten only
// when they change, so the same damage is met again and again: it is kept once, and an earlier
// copy of other damage stays where it was.
TEST_F(FileLoaderTest, TheSameDamageMetAtEveryStartIsKeptOnce) {
  const std::string path = File("Challenges.curgen.ashcrondel");
  Put(path, {1});
  FileLoader::GetSavedChallenges(DataLocation::Disk);
  Put(path, {2, 2});
  // Only the first of these reads adds a copy. If each did, {2, 2} would fill all three places and
  // {1} would be pushed out.
  for (int start = 0; start < 3; ++start) FileLoader::GetSavedChallenges(DataLocation::Disk);

  EXPECT_EQ(Get(path + ".damaged"), (std::vector<uint8_t>{2, 2}));
  EXPECT_EQ(Get(path + ".damaged.1"), (std::vector<uint8_t>{1}));
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged.2"));
}

// Noise far larger than any record keeps only its head, once.
TEST_F(FileLoaderTest, AHugeDamagedFileKeepsOnlyItsHead) {
  const std::string path = File("SavedSettings.curgen.ashcrondel");
  std::vector<uint8_t> noise(3 * game::SaveLoad::LargestKeptCopy);
  // Fixed arithmetic, so the noise is the same in every run. The product is taken before the
  // shift: i = 1 gives 2654435761 >> 13 = 324027, whose low byte is 187.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
  Put(path, noise);
  FileLoader::GetSavedSettings(DataLocation::Disk);
  // The second read must recognise damage that was kept shortened: the file and its copy differ in
  // length, yet no second copy may appear.
  FileLoader::GetSavedSettings(DataLocation::Disk);

  const std::vector<uint8_t> kept = Get(path + ".damaged");
  ASSERT_EQ(kept.size(), game::SaveLoad::LargestKeptCopy);
  // The noise is three times the limit, so the copy has to match its first third byte for byte.
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), noise.begin()));
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged.1"));
  EXPECT_TRUE(Logged("bytes of the damaged file " + path));
}

// With nowhere to keep a copy, the damaged file itself is the only copy: it is held, and the
// game runs on without writing over it, saying so once.
TEST_F(FileLoaderTest, AFileWhoseCopyCannotBeKeptIsNeverWrittenOver) {
  const std::string path = File("LocalAchievements.curgen.ashcrondel");
  // Takes up every name a copy can have. A folder with a file in it can be neither replaced by
  // renaming a file onto it nor deleted by a plain remove, so no slot can be freed.
  for (const char* copy : {".damaged", ".damaged.1", ".damaged.2"}) {
    std::filesystem::create_directory(path + copy);
    Put(path + copy + "/full", {9});
  }
  Put(path, {7, 7, 7});
  game::SaveLoad::TakeUntoldProblems();
  FileLoader::GetSavedLocalAchievements();

  EXPECT_TRUE(game::SaveLoad::IsHeld(path));
  EXPECT_FALSE(game::SaveLoad::SaveFile(path, game::ToValue(SomeAchievements())));
  // Refused a second time, so that the count below can show that the warning is not repeated with
  // each save.
  EXPECT_FALSE(game::SaveLoad::SaveFile(path, game::ToValue(SomeAchievements())));
  EXPECT_EQ(Get(path), (std::vector<uint8_t>{7, 7, 7}));
  EXPECT_EQ(Count("the game goes on without saving to LocalAchievements.curgen.ashcrondel"), 1u);
  EXPECT_NE(game::SaveLoad::TakeUntoldProblems().find("without saving"), std::string::npos);
}

TEST_F(FileLoaderTest, AFileThatCannotBeReadIsNeverReplaced) {
  // File permissions do not stop the superuser, so the read below would succeed and there would be
  // nothing to test.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  const std::string path = File("HighScoreList_KittensSacrificed_3.curgen.ashcrondel");
  PutRecord(path, game::ToValue(SomeScores(3)));
  std::filesystem::permissions(path, std::filesystem::perms::none);
  EXPECT_TRUE(game::ToValue(FileLoader::GetHighScoreList(3, DataLocation::Disk)) ==
              game::ToValue(game::HighScoreList()));
  // The file on disk is a good one that merely cannot be opened now. Writing the fresh record over
  // it would lose the scores, so the save is refused.
  EXPECT_FALSE(game::SaveLoad::SaveFile(path, game::ToValue(game::HighScoreList())));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  // Once reading is allowed again the stored scores come back, which shows both that the file was
  // left whole and that the earlier failure does not block later reads.
  EXPECT_TRUE(game::ToValue(FileLoader::GetHighScoreList(3, DataLocation::Disk)) ==
              game::ToValue(SomeScores(3)));
}

TEST_F(FileLoaderTest, ASavedRunOfAnUnknownVersionIsNeitherUsedNorWrittenOver) {
  game::SavedGame future = SomeRun();
  // SomeRun has version 1 and the rest of the record is good, so the version alone makes the
  // reader turn it away.
  future.savedGameVersion = 2;
  const std::string path = File("SavedGame_1Player.curgen.ashcrondel");
  PutRecord(path, game::ToValue(future));
  const std::vector<uint8_t> before = Get(path);

  EXPECT_TRUE(game::ToValue(FileLoader::GetSavedGame(1, DataLocation::Disk)) ==
              game::ToValue(game::SavedGame()));
  EXPECT_TRUE(Logged("savedGameVersion 2 is not a version this game knows"));
  EXPECT_EQ(Get(path + ".damaged"), before);
  // Unlike plain damage, where a kept copy frees the path for the next save, an unknown version
  // stays held even though its copy was made.
  EXPECT_FALSE(game::SaveLoad::SaveFile(path, game::ToValue(SomeRun())));
  EXPECT_EQ(Get(path), before);
}

// A held saved run is the only copy of something the game could not use. Starting a new game
// or dying deletes the run, but never that file: it stays byte for byte, and the log says so.
TEST_F(FileLoaderTest, AHeldSavedRunOutlivesTheDeletionOfTheRun) {
  struct Case {
    const char* name;
    // Must agree with the file name: 1 goes with "1Player" and 2 with "2Players". The cases use
    // different files, so a hold from the first cannot help the second.
    int heroes;
    const char* file;
    // Leaves at the path a file that the next read will hold.
    std::function<void(const std::string& path)> hold;
  };
  const Case cases[] = {
      {"a version this game does not know", 1, "SavedGame_1Player.curgen.ashcrondel",
       [&](const std::string& path) {
         game::SavedGame future = SomeRun();
         future.savedGameVersion = 2;
         PutRecord(path, game::ToValue(future));
       }},
      {"damage with every damaged slot taken", 2, "SavedGame_2Players.curgen.ashcrondel",
       [&](const std::string& path) {
         for (const char* copy : {".damaged", ".damaged.1", ".damaged.2"}) {
           std::filesystem::create_directory(path + copy);
           Put(path + copy + "/full", {9});
         }
         Put(path, {7, 7, 7});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = File(c.file);
    c.hold(path);
    const std::vector<uint8_t> before = Get(path);
    // The read is what puts the hold in place; it has to come before the deletion, which goes by
    // the hold.
    FileLoader::GetSavedGame(c.heroes, DataLocation::Disk);
    ASSERT_TRUE(game::SaveLoad::IsHeld(path));

    game::GameSaver::DeleteSavedGameFile(c.heroes);
    EXPECT_EQ(Get(path), before);
    EXPECT_TRUE(Logged(std::string(c.file) + " is held, so it is not deleted"));
    EXPECT_FALSE(game::SaveLoad::SaveFile(path, game::ToValue(SomeRun())))
        << "the fresh run does not write over it either";
    EXPECT_EQ(Get(path), before);
  }
}

// A value the game cannot hold is never used: the record is fresh, the warning names the
// file and the field, and the file is kept aside for the player.
TEST_F(FileLoaderTest, AValueOutOfRangeMakesTheRecordFreshAndNamesFileAndField) {
  const int most = std::numeric_limits<int>::max();
  const int least = std::numeric_limits<int>::min();
  struct Case {
    // The field as the warning spells it: heroes carry their index, as in savedHeroes[0], while
    // lists inside a hero are named without one.
    const char* field;
    const char* file;
    std::function<nrbf::Value()> record;
    std::function<bool()> readIsFresh;
  };
  // Starts from a good run each time and applies a single change, so the field named in the case
  // is the only thing wrong with the record.
  auto run = [](auto change) {
    game::SavedGame r = SomeRun();
    change(r);
    return game::ToValue(r);
  };
  // Compares the whole record and not just the bad field, so a reader that repaired one value and
  // kept the rest would fail.
  auto freshRun = [] {
    return game::ToValue(FileLoader::GetSavedGame(1, DataLocation::Disk)) ==
           game::ToValue(game::SavedGame());
  };
  // The cases keep pointers into this string, so it must stay alive and unchanged until the loop
  // is done.
  const std::string runFile = "SavedGame_1Player.curgen.ashcrondel";
  const Case cases[] = {
      {"roomsCleared", runFile.c_str(),
       [&] { return run([&](game::SavedGame& r) { r.roomsCleared = most; }); }, freshRun},
      {"ogreStats.health", runFile.c_str(),
       [&] { return run([&](game::SavedGame& r) { r.ogreStats.health = least; }); }, freshRun},
      {"savedHeroes[0].coins", runFile.c_str(),
       [&] { return run([](game::SavedGame& r) { r.savedHeroes[0].coins = -1; }); }, freshRun},
      {"savedHeroes[0].soulGroups", runFile.c_str(),
       [&] { return run([&](game::SavedGame& r) { r.savedHeroes[0].soulGroups = most; }); },
       freshRun},
      {"savedHeroes[0].savedWeapons.weaponType", runFile.c_str(),
       [&] {
         return run([](game::SavedGame& r) {
           r.savedHeroes[0].savedWeapons[0].weaponType = "NoSuchWeapon";
         });
       },
       freshRun},
      {"savedHeroes[0].savedWeapons.attributes.attributeType", runFile.c_str(),
       [&] {
         return run([&](game::SavedGame& r) {
           // The stored number fits its type but is no attribute the game knows; the cast lets the
           // test write what normal code would not.
           r.savedHeroes[0].savedWeapons[0].attributes[0].attributeType =
               static_cast<game::EquipmentAttributeType>(most);
         });
       },
       freshRun},
      {"savedHeroes[0].savedConsumables.consumableType", runFile.c_str(),
       [&] {
         return run([](game::SavedGame& r) {
           r.savedHeroes[0].savedConsumables[0].consumableType = "Elixir";
         });
       },
       freshRun},
      {"savedHeroes[0].savedShields.textID", runFile.c_str(),
       [&] {
         // A missing text is refused just like an unknown one such as "Toga" in the next case.
         return run([](game::SavedGame& r) { r.savedHeroes[0].savedShields[0].textID.reset(); });
       },
       freshRun},
      {"savedHeroes[0].savedOutfits.textID", runFile.c_str(),
       [&] {
         return run([](game::SavedGame& r) { r.savedHeroes[0].savedOutfits[0].textID = "Toga"; });
       },
       freshRun},
      {"timeElapsed", runFile.c_str(),
       [&] {
         // Infinity is a valid float and survives the file format, so it is the reader that has to
         // refuse it.
         return run(
             [](game::SavedGame& r) { r.timeElapsed = std::numeric_limits<float>::infinity(); });
       },
       freshRun},
      {"savedChallenges.highestRoomReached", "Challenges.curgen.ashcrondel",
       [&] {
         game::SavedChallenges c = SomeChallenges();
         c.savedChallenges[0].highestRoomReached = most;
         return game::ToValue(c);
       },
       [] {
         return game::ToValue(FileLoader::GetSavedChallenges(DataLocation::Disk)) ==
                game::ToValue(game::SavedChallenges());
       }},
      {"highScores.secondsPlayed", "HighScoreList_KittensSacrificed_3.curgen.ashcrondel",
       [&] {
         game::HighScoreList s = SomeScores(3);
         s.highScores[0].secondsPlayed = least;
         return game::ToValue(s);
       },
       [] {
         return game::ToValue(FileLoader::GetHighScoreList(3, DataLocation::Disk)) ==
                game::ToValue(game::HighScoreList());
       }},
      {"earnedAchievements.timeAchieved", "LocalAchievements.curgen.ashcrondel",
       [&] {
         game::SavedLocalAchievements a = SomeAchievements();
         // Every ordered comparison with NaN is false, so a test of the form "below the lowest or
         // above the highest" would let it pass; the reader has to catch it in some other way.
         a.earnedAchievements[0].timeAchieved = std::numeric_limits<double>::quiet_NaN();
         return game::ToValue(a);
       },
       [] {
         return game::ToValue(FileLoader::GetSavedLocalAchievements()) ==
                game::ToValue(game::SavedLocalAchievements());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string path = File(c.file);
    // Many cases share the saved-run file, so each one writes its own record over the last before
    // reading.
    PutRecord(path, c.record());
    EXPECT_TRUE(c.readIsFresh());
    // The line must hold path and field together: a negative purse gives the path, then ":
    // savedHeroes[0].coins holds ".
    EXPECT_TRUE(Logged("Warning: " + path + ": " + c.field + " holds "));
    // Building the record again yields the same bytes, so this shows that the copy is the file
    // exactly as it was, bad value included.
    EXPECT_EQ(Get(path + ".damaged"), *nrbf::Writer::Write(c.record()));
  }
}

}  // namespace
