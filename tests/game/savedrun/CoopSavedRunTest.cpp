#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/dungeon/RoomCreator.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "game/savedrun/GameSaver.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

std::vector<game::Hero*> Party() {
  std::vector<game::Hero*> heroes;
  for (const auto& hero : game::GameInfo::global->heroes) heroes.push_back(hero.get());
  return heroes;
}

// The whole party walks into the exit on the right, one after another, and the frames run
// until the sequencer is idle in the next room.
bool PartyTakesExit(engine::testing::Harness& harness, game::LevelCreator& lc) {
  engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, true);
  if (!exit) return false;
  const engine::GameObject* leaving = lc.currentLevelContainer.get();
  const engine::Vector3 at = exit->transform()->position() + engine::Vector3(1.0f, 0, 0);
  for (game::Hero* hero : Party()) {
    hero->transform()->SetPosition(at);
    hero->thisRigidbody2D->SetPosition({at.x, at.y});
    hero->thisRigidbody2D->SetVelocity({0.0f, 0.0f});
    harness.Step(2);
  }
  for (int i = 0; i < 900; ++i) {
    harness.Step(1);
    if (lc.currentLevelContainer.get() != leaving && lc.state == game::LevelCreatorState::Idle &&
        !lc.GetComponent<game::RoomCreator>()) {
      return true;
    }
  }
  return false;
}

std::vector<uint8_t> Bytes(const std::string& path) {
  auto bytes = engine::Files::ReadAllBytes(path);
  return bytes ? *bytes : std::vector<uint8_t>{};
}

// Each game below runs on its own, one after another, in the one data folder, as a player
// quitting and starting the game again would.
class CoopSavedRunTest : public ::testing::Test {
 protected:
  engine::testing::HarnessOptions SameDataFolder() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.dataDir = data_.path();
    return options;
  }
  engine::testing_storage::TempFolder data_;
};

// A three-player run saves as its rooms begin, to the three-player file; after a restart the
// three heroes come back with their own coins, and the one-player run is as it was.
TEST_F(CoopSavedRunTest, AThreePlayerRunSavesToItsOwnFileAndResumesWithThreeHeroes) {
  std::string solo;
  std::string trio;
  std::vector<uint8_t> soloBefore;
  {
    engine::testing::Harness one(SameDataFolder());
    one.StartScene("Dungeon-Day14");
    gametest::BuildTheTown(one);
    Party()[0]->coins = 11;
    game::GameSaver::global->SaveGame();
    engine::Files::FinishPendingWrites();
    solo = game::FileLoader::CurrentPath(game::FileLoader::SavedGameRecordPart(1));
    trio = game::FileLoader::CurrentPath(game::FileLoader::SavedGameRecordPart(3));
    soloBefore = Bytes(solo);
  }
  ASSERT_NE(solo, trio);
  ASSERT_FALSE(soloBefore.empty());

  {
    engine::testing::Harness coop(SameDataFolder());
    gametest::KeepNewGameInfo(game::GameMode::LocalCoop, 3, 3);
    coop.StartScene("Dungeon-Day14");
    game::LevelCreator& lc = gametest::BuildTheTown(coop);
    std::vector<game::Hero*> heroes = Party();
    ASSERT_EQ(heroes.size(), 3u);
    const int coins[] = {3, 37, 120};
    for (size_t i = 0; i < 3; ++i) heroes[i]->coins = coins[i];
    // Room 1 does not save; room 2 does, as it begins.
    for (int room = 1; room <= 2; ++room) {
      ASSERT_TRUE(PartyTakesExit(coop, lc)) << "the party into room " << room;
    }
    coop.Step(1);
    engine::Files::FinishPendingWrites();
    EXPECT_TRUE(coop.LogContains("SavedGame written to: " + trio));
    EXPECT_EQ(game::GameSaver::global->savedSavedGame.savedHeroes.size(), 3u);
  }
  EXPECT_EQ(Bytes(solo), soloBefore) << "the one-player run is left alone";

  {
    engine::testing::Harness again(SameDataFolder());
    gametest::KeepNewGameInfo(game::GameMode::LocalCoop, 3, 3);
    again.StartScene("Dungeon-Day14");
    game::LevelCreator& lc = gametest::BuildTheTown(again);
    again.Step(1);
    EXPECT_TRUE(again.LogContains("SavedGame loaded okay."));
    std::vector<game::Hero*> heroes = Party();
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_EQ(heroes[0]->coins, 3);
    EXPECT_EQ(heroes[1]->coins, 37);
    EXPECT_EQ(heroes[2]->coins, 120);
    EXPECT_EQ(lc.roomsClearedInPreviousGame, 1);
  }

  engine::testing::Harness alone(SameDataFolder());
  alone.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(alone);
  alone.Step(1);
  ASSERT_EQ(Party().size(), 1u);
  EXPECT_EQ(Party()[0]->coins, 11) << "the one-player run resumes as it was saved";
}

}  // namespace
