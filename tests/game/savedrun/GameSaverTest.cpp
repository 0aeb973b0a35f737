#include "game/savedrun/GameSaver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/FieldsImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/Writer.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/MyUI.h"
#include "game/hud/SavedGameLoadedText.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/progression/TreasureChest.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using nlohmann::json;

json Dump(const engine::Component& component) {
  engine::Fields fields;
  component.DumpFields(fields);
  return fields.impl().json;
}

// What the hero's dumps say about it and everything it owns, in order: the counters and
// passives, the run statistics, the inventory, and each item with its attributes.
json Snapshot(const game::Hero& hero) {
  json out;
  out["hero"] = Dump(hero);
  out["hero"].erase("wasLoadedFromSave");
  if (hero.stats) out["stats"] = Dump(*hero.stats);
  out["inventory"] = Dump(*hero.inventory);
  for (const auto& item : hero.inventory->items) {
    json entry = Dump(*item);
    entry["tag"] = item->gameObject()->tag();
    if (const auto* attributes = item->GetComponent<game::EquipmentAttributes>()) {
      entry["attributes"] = Dump(*attributes);
    }
    out["items"].push_back(entry);
  }
  auto gear = [&out](const char* list, const auto& pieces, const auto* worn) {
    for (const auto& piece : pieces) {
      json entry;
      entry["textID"] = piece->textID;
      entry["worn"] = piece.get() == worn;
      if (const auto* attributes = piece->template GetComponent<game::EquipmentAttributes>()) {
        entry["attributes"] = Dump(*attributes);
      }
      out[list].push_back(entry);
    }
  };
  gear("shields", hero.em->shields, hero.shield.get());
  gear("hats", hero.em->hats, hero.hat.get());
  gear("outfits", hero.em->outfits, hero.outfit.get());
  return out;
}

// Holds the game's writer thread busy, as a slow disk would, with a write of its own to
// `path` whose bytes take until the disk is opened (or ten seconds, should a test hang): the
// saves asked meanwhile queue up behind it.
class SlowDisk {
 public:
  explicit SlowDisk(const std::string& path) : state_(std::make_shared<State>()) {
    engine::Files::WriteMadeBytesLater(
        path,
        [state = state_] {
          std::unique_lock<std::mutex> lock(state->mutex);
          state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->open; });
          return engine::StorageResult<std::vector<uint8_t>>(std::vector<uint8_t>{});
        },
        nullptr);
  }
  ~SlowDisk() {
    Open();
    if (opener_.joinable()) opener_.join();
  }
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;

  void Open() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->open = true;
    state_->changed.notify_all();
  }
  // Opens from another thread a little later, while this one waits for the writes.
  void OpenSoon() {
    opener_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      Open();
    });
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
  };
  std::shared_ptr<State> state_;
  std::thread opener_;
};

class GameSaverTest : public gametest::GameSceneTest {
 protected:
  // The town built and revealed, so the run is under way.
  game::LevelCreator& StartRun() {
    StartGameScene();
    return RevealTheTown(harness());
  }

  static game::LevelCreator& RevealTheTown(engine::testing::Harness& harness) {
    return gametest::BuildTheTown(harness);
  }

  static bool HasSequence(const game::LevelCreator& lc, const std::string& name) {
    for (const auto& sequence : lc.roomSequences) {
      if (sequence && sequence->gameObject()->name() == name) return true;
    }
    return false;
  }
};

TEST_F(GameSaverTest, TheNextGameResumesWhereTheSavedRunStopped) {
  game::LevelCreator& first = StartRun();
  ASSERT_TRUE(HasSequence(first, "SSSRoomSequence"));
  first.roomsClearedInPreviousGame = 4;  // the town counts as room 4
  first.ogreStats = {77, 9};
  first.pinwheelStats = {0, 5};
  first.numberOfTimesEnemiesHaveLevelledUp = 6;
  first.roomNumbersToLevelUpEnemyStats = {8, 11};
  SceneRecord().roomSequencesCompleted = {"SSSRoomSequence"};
  game::GameSaver::global->SaveGame();
  engine::Files::FinishPendingWrites();
  ASSERT_TRUE(harness().LogContains("SavedGame written to: "));

  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  game::LevelCreator& resumed = RevealTheTown(next);
  ASSERT_NE(&resumed, &first);

  EXPECT_EQ(resumed.roomsClearedInPreviousGame, 3);
  EXPECT_EQ(resumed.GetCurrentRoomNumber(), 3);
  EXPECT_EQ(resumed.ogreStats.health, 77);
  EXPECT_EQ(resumed.ogreStats.damage, 9);
  EXPECT_EQ(resumed.pinwheelStats.damage, 5);
  EXPECT_EQ(resumed.numberOfTimesEnemiesHaveLevelledUp, 6);
  EXPECT_EQ(resumed.roomNumbersToLevelUpEnemyStats, (std::vector<int>{8, 11}));
  EXPECT_FALSE(HasSequence(resumed, "SSSRoomSequence")) << "a completed sequence never returns";
  EXPECT_TRUE(HasSequence(resumed, "ZaerieRoomSequence"));
}

// The story's end is offered to a resumed run once its kidnapping is done, and never again
// once the finale is done.
struct FinaleResumeCase {
  const char* name;
  std::vector<std::string> completed;
  bool finaleInPool;
  // Still kept aside for the lady's farewell.
  bool finaleWaiting;
};

class GameSaverFinaleTest : public GameSaverTest,
                            public ::testing::WithParamInterface<FinaleResumeCase> {};

TEST_P(GameSaverFinaleTest, AResumedRunOffersTheFinaleWhereTheStoryStands) {
  StartRun();
  SceneRecord().roomSequencesCompleted = GetParam().completed;
  game::GameSaver::global->SaveGame();
  engine::Files::FinishPendingWrites();

  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  game::LevelCreator& resumed = RevealTheTown(next);
  ASSERT_TRUE(next.LogContains("SavedGame loaded okay."));
  EXPECT_EQ(HasSequence(resumed, "FinaleRoomSequence"), GetParam().finaleInPool);
  EXPECT_EQ(static_cast<bool>(resumed.finaleRoomSequence), GetParam().finaleWaiting);
}

INSTANTIATE_TEST_SUITE_P(
    Story, GameSaverFinaleTest,
    ::testing::Values(
        FinaleResumeCase{"BeforeTheKidnapping", {"SSSRoomSequence"}, false, true},
        FinaleResumeCase{
            "AfterTheKidnapping", {"SSSRoomSequence", "KidnappingRoomSequence"}, true, false},
        FinaleResumeCase{
            "AfterTheFinale", {"KidnappingRoomSequence", "FinaleRoomSequence"}, false, false}),
    [](const ::testing::TestParamInfo<FinaleResumeCase>& info) { return info.param.name; });

// A run that got to room 3 with coins, souls, a second weapon and a levelled passive, saved
// when the room began; the next game with the same data folder gives it all back after the
// town, and says so.
TEST_F(GameSaverTest, AResumedRunGivesBackEveryHeroFieldAndItem) {
  game::LevelCreator& first = StartRun();
  game::Hero& hero = *Hero1();
  hero.coins = 347;
  hero.souls = 12;
  hero.maxSouls = 45;
  hero.smallKeys = 2;
  hero.eventsCompleted = 3;
  hero.soulGroupsTurnedIn = 1;
  hero.stats->jumps = 71;
  hero.stats->enemiesSlain = 19;
  hero.stats->coinsEarned = 400;
  ASSERT_FALSE(hero.passives.UpgradeRandomPassive()[0].empty());
  hero.passives.healthOnKill = 4;
  game::PrefabMaster* prefabs = game::PrefabMaster::GetPrefabMaster();
  engine::GameObject* katana = engine::Instantiate(prefabs->katana());
  katana->AddComponent<game::EquipmentAttributes>()->AssignRandomAttributes(5, &hero);
  game::TreasureChest::InitLootForHero(nullptr, katana, &hero, false);
  ASSERT_EQ(hero.inventory->items.size(), 3u);
  hero.health = hero.maxHealth - 7;
  // Room 1, the first after the town, does not save; rooms 2 and 3 do, as they begin.
  for (int room = 1; room <= 3; ++room) {
    ASSERT_TRUE(gametest::TakeExit(harness(), first, true)) << "to room " << room;
  }
  // The room starts on its first frame in play; its save is told once the file is written.
  harness().Step(1);
  engine::Files::FinishPendingWrites();
  ASSERT_EQ(first.GetCurrentRoomNumber(), 3);
  ASSERT_EQ(game::GameSaver::global->savedSavedGame.roomsCleared, 2);
  json before = Snapshot(hero);
  // An item saved without a name of its own comes back with its kind's usual name.
  for (auto& item : before["items"]) {
    if (item.contains("attributes") && item["attributes"]["stringIDForName"] == "") {
      item["attributes"]["stringIDForName"] = "Weapon_" + item["tag"].get<std::string>() + "_10";
    }
  }
  for (auto& shield : before["shields"]) {
    if (shield["attributes"]["stringIDForName"] == "") {
      shield["attributes"]["stringIDForName"] = "Shield_DefaultShield_11";
    }
  }

  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  game::LevelCreator& resumed = RevealTheTown(next);
  next.Step(1);
  game::Hero& back = *Hero1();
  ASSERT_NE(&back, &hero);

  EXPECT_TRUE(next.LogContains("SavedGame loaded okay."));
  EXPECT_TRUE(back.wasLoadedFromSave);
  EXPECT_EQ(resumed.roomsClearedInPreviousGame, 2);
  EXPECT_EQ(resumed.GetCurrentRoomNumber(), 2) << "the way out of the town leads to room 3";
  json after = Snapshot(back);
  // Which way a katana slashes first is drawn anew for every katana and never saved.
  for (json* snapshot : {&before, &after}) {
    for (auto& item : (*snapshot)["items"]) item.erase("xSide");
  }
  for (const auto& [part, value] : before.items()) {
    SCOPED_TRACE(part);
    EXPECT_EQ(after[part], value);
  }
  EXPECT_EQ(after, before);
  const game::MyUI* ui = UI();
  ASSERT_TRUE(ui->savedGameLoadedOkay);
  EXPECT_TRUE(ui->savedGameLoadedOkay->activeSelf());
  const auto* notice = ui->savedGameLoadedOkay->GetComponent<game::SavedGameLoadedText>();
  EXPECT_EQ(Dump(*notice)["text"], "Saved game loaded");
}

// Saves of the right shape whose numbers no run can reach start a fresh run instead, with a
// warning; nothing downstream sees them.
TEST_F(GameSaverTest, ASaveWithValuesOutOfRangeStartsAFreshRun) {
  struct Case {
    const char* field;
    void (*spoil)(game::SavedGame&);
  };
  const Case cases[] = {
      {"roomsCleared", [](game::SavedGame& r) { r.roomsCleared = 2147483647; }},
      {"ogreStats.health", [](game::SavedGame& r) { r.ogreStats.health = -2147483647 - 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    engine::testing::Harness run(Options());
    game::SavedGame record;
    record.savedGameVersion = 1;
    game::SavedHero saved;
    saved.maxHealth = 100;
    saved.health = 100;
    game::SavedWeapon axe;
    axe.weaponType = "Axe";
    axe.isEquipped = true;
    saved.savedWeapons.push_back(axe);
    record.savedHeroes.push_back(saved);
    c.spoil(record);
    const std::string path = run.dataDir() + "/SavedGame_1Player.curgen.ashcrondel";
    ASSERT_TRUE(game::SaveLoad::SaveFile(path, game::ToValue(record)));

    run.StartScene("Dungeon-Day14");
    game::LevelCreator& lc = RevealTheTown(run);
    EXPECT_TRUE(run.LogContains(std::string("Warning: ") + path + ": " + c.field + " holds "));
    EXPECT_TRUE(run.LogContains("Failed to load SavedGame"));
    EXPECT_EQ(lc.roomsClearedInPreviousGame, 0);
    EXPECT_FALSE(Hero1()->wasLoadedFromSave);
    EXPECT_TRUE(engine::Files::Exists(path + ".damaged"));
  }
}

// A damaged saved run: the game starts a new run, keeps the file aside, tells the player on
// screen, and the next save writes a good file.
TEST_F(GameSaverTest, ADamagedSaveIsKeptAsideAndToldOnScreen) {
  const std::string path = harness().dataDir() + "/SavedGame_1Player.curgen.ashcrondel";
  ASSERT_TRUE(engine::Files::WriteAllText(path, std::string(300, '\0')).ok());
  game::SaveLoad::TakeUntoldProblems();
  StartRun();
  harness().Step(1);
  engine::GameObject* notice = engine::GameObject::Find("/UI/StorageWarning");
  ASSERT_NE(notice, nullptr);
  const std::string shown = Dump(*notice->GetComponent<game::SavedGameLoadedText>())["text"];
  EXPECT_NE(shown.find(path + ".damaged"), std::string::npos) << shown;
  EXPECT_EQ(*engine::Files::ReadAllText(path + ".damaged"), std::string(300, '\0'));
  EXPECT_FALSE(Hero1()->wasLoadedFromSave);

  game::GameSaver::global->SaveGame();
  const auto record = game::FileLoader::GetSavedGame(1, game::DataLocation::Disk);
  EXPECT_EQ(record.savedHeroes.size(), 1u) << "the next save writes a good file";
}

TEST_F(GameSaverTest, DeletingTheRunRemovesBothGenerationsAndSaysSo) {
  StartRun();
  const std::string current = game::FileLoader::CurrentPath("/SavedGame_2Players");
  const std::string legacy = game::FileLoader::LegacyPath("/SavedGame_2Players");
  ASSERT_TRUE(engine::Files::WriteAllText(current, "x").ok());
  ASSERT_TRUE(engine::Files::WriteAllText(legacy, "x").ok());
  game::GameSaver::DeleteSavedGameFile(2);
  EXPECT_FALSE(engine::Files::Exists(current));
  EXPECT_FALSE(engine::Files::Exists(legacy));
  EXPECT_TRUE(harness().LogContains("Deleted file " + current));
  EXPECT_TRUE(harness().LogContains("Deleted file " + legacy));
  const size_t lines = engine::LogSink::Get().Count("Deleted file ");
  game::GameSaver::DeleteSavedGameFile(2);
  EXPECT_EQ(engine::LogSink::Get().Count("Deleted file "), lines)
      << "nothing to delete, nothing said";
}

// The file is written off the main thread: what the save says comes once the write is done,
// and a failure is said as a failure.
TEST_F(GameSaverTest, ASaveIsToldOnlyOnceItsFileIsWrittenOrFailed) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "a folder in the file's place" : "a good write");
    engine::testing::Harness run(Options());
    run.StartScene("Dungeon-Day14");
    RevealTheTown(run);
    const std::string path = game::FileLoader::CurrentPath("/SavedGame_1Player");
    // A file cannot be renamed over a folder, whoever runs the test.
    if (blocked) std::filesystem::create_directories(path + "/inside");
    game::GameSaver& saver = *game::GameSaver::global;
    saver.SaveGame();
    EXPECT_FALSE(run.LogContains("SavedGame written to: "));
    EXPECT_FALSE(run.LogContains("Failed to write SavedGame"));
    EXPECT_TRUE(saver.savedSavedGame.savedHeroes.empty());

    engine::Files::FinishPendingWrites();
    EXPECT_EQ(run.LogContains("SavedGame written to: " + path), !blocked);
    EXPECT_EQ(run.LogContains("Failed to write SavedGame"), blocked);
    EXPECT_EQ(run.LogContains("SaveLoad.SaveFile(): Failed to serialize object to a file " + path),
              blocked);
    EXPECT_EQ(saver.savedSavedGame.savedHeroes.size(), blocked ? 0u : 1u);
  }
}

// Death and the new-game menu delete the run at once after a save may have been asked: the
// write lands first and the run stays deleted, and the log tells it in that order.
TEST_F(GameSaverTest, ARunDeletedRightAfterItsSaveStaysDeleted) {
  StartRun();
  const std::string path = game::FileLoader::CurrentPath("/SavedGame_1Player");
  game::GameSaver::global->SaveGame();
  game::GameSaver::DeleteSavedGameFile(1);
  engine::Files::FinishPendingWrites();
  EXPECT_FALSE(std::filesystem::exists(path));
  const std::vector<engine::LogLine>& lines = engine::LogSink::Get().Lines();
  auto lineOf = [&lines](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(),
                        [&text](const engine::LogLine& line) { return line.text == text; }) -
           lines.begin();
  };
  const auto written = lineOf("SavedGame written to: " + path);
  const auto deleted = lineOf("Deleted file " + path);
  ASSERT_LT(deleted, static_cast<std::ptrdiff_t>(lines.size()));
  EXPECT_LT(written, deleted);
}

// Saves asked one after another while the disk is slow (each the first frame of a room, in a
// fast run): nothing is told before its file is written, none is lost or merged, they are told
// in the order asked, and the file ends with the last. What the game does after a save was
// asked never reaches its bytes, which are those of the record kept as saved.
TEST_F(GameSaverTest, SavesAskedBehindASlowDiskLandInOrderWithTheRecordAsItWasAsked) {
  StartRun();
  game::Hero& hero = *Hero1();
  game::GameSaver& saver = *game::GameSaver::global;
  const std::string path = game::FileLoader::CurrentPath("/SavedGame_1Player");
  const std::string written = "SavedGame written to: " + path;
  const size_t toldBefore = harness().LogCount(written);
  const std::vector<int> asked = {100, 200, 300};
  {
    SlowDisk disk(harness().dataDir() + "/slow");
    for (const int coins : asked) {
      hero.coins = coins;
      saver.SaveGame();
      harness().Step(1);
    }
    // Changed after the last save was asked, before any of their bytes are made.
    hero.coins = 999;
    hero.stats->jumps = 5;
    harness().Step(1);
    EXPECT_EQ(harness().LogCount(written), toldBefore);
    EXPECT_TRUE(saver.savedSavedGame.savedHeroes.empty());
    EXPECT_FALSE(std::filesystem::exists(path)) << "looked at without waiting";
  }
  engine::Files::FinishPendingWrites();
  EXPECT_EQ(harness().LogCount(written), toldBefore + asked.size());
  EXPECT_FALSE(harness().LogContains("Failed to write SavedGame"));
  ASSERT_EQ(saver.savedSavedGame.savedHeroes.size(), 1u);
  EXPECT_EQ(saver.savedSavedGame.savedHeroes[0].coins, asked.back()) << "told last, the last asked";
  const game::SavedGame onDisk = game::FileLoader::GetSavedGame(1, game::DataLocation::Disk);
  ASSERT_EQ(onDisk.savedHeroes.size(), 1u);
  EXPECT_EQ(onDisk.savedHeroes[0].coins, asked.back());
  EXPECT_NE(onDisk.savedHeroes[0].jumps, 5);
  // The bytes the writer thread made are the bytes of the kept record, made here.
  const auto expected = engine::nrbf::Writer::Write(game::ToValue(saver.savedSavedGame));
  ASSERT_TRUE(expected.ok()) << expected.error();
  EXPECT_EQ(*engine::Files::ReadAllBytes(path), *expected);
}

// The game ends (quit, or the last frame of a scripted run) while a save is still queued
// behind a slow disk: the end waits for it, and the file holds the run.
TEST_F(GameSaverTest, TheEndOfTheGameWaitsForASaveStillQueued) {
  engine::testing_storage::TempFolder data;
  engine::testing::HarnessOptions options = Options();
  options.dataDir = data.path();
  std::optional<SlowDisk> disk;
  {
    engine::testing::Harness run(options);
    run.StartScene("Dungeon-Day14");
    RevealTheTown(run);
    Hero1()->coins = 4321;
    disk.emplace(data.File("slow"));
    game::GameSaver::global->SaveGame();
    disk->OpenSoon();
  }
  // Looked at without the waiting of Files.
  const std::string path = data.File("SavedGame_1Player.curgen.ashcrondel");
  ASSERT_TRUE(std::filesystem::is_regular_file(path));
  disk.reset();
  engine::testing::Harness next(options);
  const game::SavedGame onDisk = game::FileLoader::GetSavedGame(1, game::DataLocation::Disk);
  ASSERT_EQ(onDisk.savedHeroes.size(), 1u);
  EXPECT_EQ(onDisk.savedHeroes[0].coins, 4321);
}

TEST_F(GameSaverTest, CheatsKeepTheRunFromBeingSaved) {
  StartRun();
  // A console that has run a command shows its cheat lines.
  auto* console = engine::GameObject::Create("DevConsole")->AddComponent<game::DevConsole>();
  console->cheatLines = engine::GameObject::Create("CheatLines", console->gameObject());
  UI()->devConsole = console;
  game::GameSaver::global->SaveGame();
  EXPECT_TRUE(harness().LogContains("Not saving game because cheats have been used."));
  EXPECT_FALSE(harness().LogContains("SavedGame written to: "));
}

TEST_F(GameSaverTest, AFreshRunRestoresNothing) {
  game::LevelCreator& lc = StartRun();
  EXPECT_EQ(lc.roomsClearedInPreviousGame, 0);
  EXPECT_TRUE(harness().LogContains("No SavedGame file found."));
  EXPECT_FALSE(harness().LogContains("Failed to load SavedGame")) << "nothing failed";
}

// A saved run of a version this game does not know was read well and refused: the log says
// so, and the saves of the run that follows leave it alone without calling that a failure.
TEST_F(GameSaverTest, ARefusedRunIsToldAsRefusedAndItsSavesAsLeftAlone) {
  engine::testing::Harness run(Options());
  game::SavedGame future;
  future.savedGameVersion = 2;
  const std::string path = run.dataDir() + "/SavedGame_1Player.curgen.ashcrondel";
  ASSERT_TRUE(game::SaveLoad::SaveFile(path, game::ToValue(future)));
  run.StartScene("Dungeon-Day14");
  RevealTheTown(run);
  EXPECT_TRUE(run.LogContains("Refused the file " + path));
  EXPECT_FALSE(run.LogContains("Failed to deserialize")) << "nothing in it was unreadable";

  game::GameSaver::global->SaveGame();
  engine::Files::FinishPendingWrites();
  EXPECT_FALSE(run.LogContains("Failed to write SavedGame"));
  EXPECT_TRUE(
      run.LogContains("SavedGame_1Player.curgen.ashcrondel is held, so it was left as it is."));
}

}  // namespace
