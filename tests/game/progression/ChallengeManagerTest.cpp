/*
 * Exercises the challenge list, its progress and its save file in a running game scene. The tests
 * set bests directly in the manager's list or play a challenge through RecordRoomReached, then
 * read back the points, the breadcrumb or the file. Saving goes through pending writes, so tests
 * that look at the file or its log line on the same harness first call FinishPendingWrites.
 * Reading back needs a second harness on the same data directory, because the file is read when a
 * scene starts.
 */
#include "game/progression/ChallengeManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/Tags.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/story/RhinoCat.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::Challenge;
using game::ChallengeManager;
using game::ChallengeType;

class ChallengeManagerTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    manager_ = ChallengeManager::Get();
    ASSERT_NE(manager_, nullptr);
  }

  // Returns a reference into the manager's own list, so tests can write progress through it. An
  // unknown type records a failure and yields the first entry, which keeps the reference valid as
  // long as the list is not empty.
  Challenge& Find(ChallengeType type) {
    for (Challenge& c : manager_->challenges) {
      if (c.type == type) return c;
    }
    ADD_FAILURE() << "no challenge of type " << static_cast<int>(type);
    return manager_->challenges.front();
  }

  // Makes the list entry of this type the current one, which is the challenge that
  // RecordRoomReached then credits.
  void Play(ChallengeType type) { manager_->SetCurrentChallenge(Find(type)); }

  std::string File() { return harness().dataDir() + "/Challenges.curgen.ashcrondel"; }

  ChallengeManager* manager_ = nullptr;
};

TEST_F(ChallengeManagerTest, TheTwentyFourChallengesStandInMenuOrderWithTheirGroupsColours) {
  const std::vector<Challenge>& list = manager_->challenges;
  ASSERT_EQ(list.size(), 24u);
  struct Case {
    size_t index;
    ChallengeType type;
    const char* idPart;
    const char* color;
    int board;
  };
  // The rows sit on both sides of each colour change: 1 and 2, 10 and 11, 18 and 19. An entry
  // added, lost or moved across a group shifts an index and fails here. Leaderboard numbers do not
  // follow the menu order, as entry 0 has board 27 and entry 2 has board 20.
  const Case cases[] = {
      {0, ChallengeType::AcidTrapChallenge, "AcidTrap", "#02d8ff", 27},
      {1, ChallengeType::SpikeChallenge, "Spike", "#02d8ff", 28},
      {2, ChallengeType::ArcherChallenge, "Archer", "#00ff06", 20},
      {10, ChallengeType::ZaerieChallenge, "Zaerie", "#00ff06", 26},
      {11, ChallengeType::AxeChallenge, "Axe", "#f6ff00", 12},
      {18, ChallengeType::SpikedClubChallenge, "SpikedClub", "#f6ff00", 19},
      {19, ChallengeType::OneHundredHealthChallenge, "100Health", "#ff4e00", 8},
      {22, ChallengeType::ShieldChallenge, "Shield", "#ff4e00", 30},
      {23, ChallengeType::StunnableChallenge, "Stunnable", "#ff4e00", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idPart);
    const Challenge& challenge = list[c.index];
    EXPECT_EQ(challenge.type, c.type);
    EXPECT_EQ(challenge.titleStringID, std::string("Challenge_") + c.idPart + "_Title");
    EXPECT_EQ(challenge.descriptionStringID, std::string("Challenge_") + c.idPart + "_Description");
    EXPECT_EQ(challenge.titleHexColor, c.color);
    EXPECT_EQ(challenge.steamLeaderboardIndex, c.board);
    EXPECT_EQ(challenge.highestRoomReached, 0);
  }
  EXPECT_EQ(list[0].iosLeaderboardID, "Challenge_AcidTrapChallenge");
  EXPECT_EQ(Find(ChallengeType::AxeChallenge).title, "Axe Challenge");
  EXPECT_EQ(manager_->currentChallenge.type, ChallengeType::None);
}

TEST_F(ChallengeManagerTest, RoomTwentyCompletesAChallengeOnceAndTheBestIsWrittenWhenItRises) {
  Play(ChallengeType::KatanaChallenge);
  harness().SetWallClock(1700000000);
  manager_->RecordRoomReached(19, Hero1());
  EXPECT_EQ(manager_->currentChallenge.highestRoomReached, 19);
  // A time near zero means not completed. Room 19 raises the best but is one short of the 20 that
  // sets the time.
  EXPECT_LT(manager_->currentChallenge.timeAchieved, 1.0);
  // The log line is only certain to be there once the pending write has finished.
  engine::Files::FinishPendingWrites();
  EXPECT_TRUE(harness().LogContains("SavedChallenges written to: " + File()));

  manager_->RecordRoomReached(20, Hero1());
  EXPECT_DOUBLE_EQ(manager_->currentChallenge.timeAchieved, 1700000000.0);
  EXPECT_EQ(manager_->GetNumberOfChallengesCompleted(), 1);

  // A later run that reaches room 20 again keeps the first time.
  harness().SetWallClock(1800000000);
  Play(ChallengeType::KatanaChallenge);
  // With the best back at 0, room 20 counts as a rise again. Left at 20, it would not be above the
  // best, and the rule about keeping the first time would not be put to the test.
  manager_->currentChallenge.highestRoomReached = 0;
  manager_->RecordRoomReached(20, Hero1());
  EXPECT_DOUBLE_EQ(Find(ChallengeType::KatanaChallenge).timeAchieved, 1700000000.0);
  EXPECT_EQ(Find(ChallengeType::KatanaChallenge).highestRoomReached, 20);

  // A room below the best writes nothing.
  engine::Files::FinishPendingWrites();
  // The earlier rises have logged this line already, so the test compares counts before and after
  // and does not look for the line itself.
  const size_t writes = harness().LogCount("SavedChallenges written to: ");
  manager_->RecordRoomReached(5, Hero1());
  engine::Files::FinishPendingWrites();
  EXPECT_EQ(harness().LogCount("SavedChallenges written to: "), writes);
}

TEST_F(ChallengeManagerTest, SavedProgressIsReadBackByTheNextStartOfTheGame) {
  // Bloat's best is only changed in memory. It reaches the file because the save caused by the
  // Shield challenge writes the progress of other challenges too.
  Find(ChallengeType::BloatChallenge).highestRoomReached = 7;
  Play(ChallengeType::ShieldChallenge);
  harness().SetWallClock(1700000123);
  manager_->RecordRoomReached(20, Hero1());

  engine::testing::HarnessOptions options = Options();
  // Sharing the data directory is what lets the second game find the first one's file.
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  // The first game's manager is still alive beside it, so look in the new scene.
  engine::GameObject* kept = engine::GameObject::FindWithTag(game::tags::kChallengeManager);
  ASSERT_NE(kept, nullptr);
  ChallengeManager* again = kept->GetComponent<ChallengeManager>();
  ASSERT_NE(again, nullptr);
  // Guards against having found the first game's manager, whose values would match without any
  // file being read.
  ASSERT_NE(again, manager_);
  int seen = 0;
  for (const Challenge& c : again->challenges) {
    if (c.type == ChallengeType::BloatChallenge) {
      EXPECT_EQ(c.highestRoomReached, 7);
      EXPECT_LT(c.timeAchieved, 1.0);
      ++seen;
    } else if (c.type == ChallengeType::ShieldChallenge) {
      EXPECT_EQ(c.highestRoomReached, 20);
      EXPECT_DOUBLE_EQ(c.timeAchieved, 1700000123.0);
      ++seen;
    } else {
      EXPECT_EQ(c.highestRoomReached, 0);
    }
  }
  // Without this count the loop would pass even if the list held neither of the two challenges.
  EXPECT_EQ(seen, 2);
  // Bloat's 7 plus Shield's 20.
  EXPECT_EQ(again->GetTotalPoints(), 27);
}

TEST_F(ChallengeManagerTest, EachFileEntryOverwritesTheFirstChallengeOfItsType) {
  game::SavedChallenges saved;
  // Ogre comes twice and the later entry wins, so its best goes to 3 and then to 20. Type 999
  // matches no challenge and is passed over, which is why the total below is 20 and not 29.
  saved.savedChallenges = {{ChallengeType::OgreChallenge, 0.0, 3},
                           {static_cast<ChallengeType>(999), 5.0, 9},
                           {ChallengeType::OgreChallenge, 1600000000.0, 20}};
  manager_->ApplySavedChallenges(saved);
  EXPECT_EQ(Find(ChallengeType::OgreChallenge).highestRoomReached, 20);
  EXPECT_DOUBLE_EQ(Find(ChallengeType::OgreChallenge).timeAchieved, 1600000000.0);
  EXPECT_EQ(manager_->GetTotalPoints(), 20);
}

TEST_F(ChallengeManagerTest, PointsCountEveryBestAndTheBreadcrumbSaysPointOnlyForOne) {
  game::MassiveGuiCategory* page = UI()->massiveGui->challengesCat.get();
  ASSERT_NE(page, nullptr);
  const std::string prefix = "Samuel, Keeper of Challenges  \u2013  ";
  manager_->UpdateBreadcrumbs(Hero1());
  EXPECT_EQ(page->breadcrumbName, prefix + "0 / 24 completed  \u2013  0 points total");

  Find(ChallengeType::FeelerChallenge).highestRoomReached = 1;
  manager_->UpdateBreadcrumbs(Hero1());
  EXPECT_EQ(page->breadcrumbName, prefix + "0 / 24 completed  \u2013  1 point total");

  // Axe gets both room 20 and a time and is the one completed challenge. Elite's 7 rooms add
  // points only, so the total is 1 + 20 + 7 = 28.
  Find(ChallengeType::AxeChallenge).highestRoomReached = 20;
  Find(ChallengeType::AxeChallenge).timeAchieved = 1600000000.0;
  Find(ChallengeType::EliteChallenge).highestRoomReached = 7;
  manager_->UpdateBreadcrumbs(Hero1());
  EXPECT_EQ(manager_->GetTotalPoints(), 28);
  EXPECT_EQ(page->breadcrumbName, prefix + "1 / 24 completed  \u2013  28 points total");
}

TEST_F(ChallengeManagerTest, ARunWithCheatsWritesNoProgress) {
  engine::GameObject* console = engine::GameObject::Create("DevConsole");
  auto* dev = console->AddComponent<game::DevConsole>();
  // An active cheatLines object is what marks the run as cheated. Switching it off further down is
  // the only change made before the save goes through.
  dev->cheatLines = engine::GameObject::Create("CheatLines", console);
  UI()->devConsole = dev;
  Play(ChallengeType::AxeChallenge);
  manager_->RecordRoomReached(4, Hero1());
  EXPECT_TRUE(harness().LogContains("Not saving challenges because cheats have been used."));
  // Flushing first makes the missing file meaningful: a write still on its way would also leave no
  // file yet.
  engine::Files::FinishPendingWrites();
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(manager_->currentChallenge.highestRoomReached, 4) << "the progress stays in memory";

  dev->cheatLines->SetActive(false);
  manager_->SaveToDisk(Hero1());
  engine::Files::FinishPendingWrites();
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(ChallengeManagerTest, AnUnreadableFileGivesNoProgress) {
  // The fixture's own scene has already started, so this text is only met by the manager of the
  // second harness.
  std::ofstream(File()) << "not a challenges file";
  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  const ChallengeManager* fresh = engine::GameObject::FindWithTag(game::tags::kChallengeManager)
                                      ->GetComponent<ChallengeManager>();
  EXPECT_EQ(fresh->GetTotalPoints(), 0);
  // Bad text costs the progress but leaves the list itself complete.
  EXPECT_EQ(fresh->challenges.size(), 24u);
}

TEST_F(ChallengeManagerTest, StartingTheShieldChallengeSendsTheCatAwayAndMarksChallengeMode) {
  engine::GameObject* cat = engine::GameObject::Create("RhinoCat");
  // Both objects carry the NPC tag, so the cat cannot be picked out by tag alone. The old man is
  // there to show that other NPCs stay.
  cat->SetTag(game::tags::kNPC);
  cat->AddComponent<game::RhinoCat>();
  engine::GameObject* other = engine::GameObject::Create("OldMan");
  other->SetTag(game::tags::kNPC);
  EXPECT_EQ(engine::GameObject::FindWithTag(game::tags::kChallengeModeIsActive), nullptr);

  Play(ChallengeType::ShieldChallenge);
  // Destroyed objects are gone only after the frame ends, so the lookup by name needs this step.
  harness().Step();
  EXPECT_EQ(engine::GameObject::Find("/RhinoCat"), nullptr);
  EXPECT_NE(engine::GameObject::Find("/OldMan"), nullptr);
  engine::GameObject* marker = engine::GameObject::FindWithTag(game::tags::kChallengeModeIsActive);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->name(), "CHALLENGE_MODE_IS_ACTIVE");
  // The marker exists by now, so this call must leave the count at one.
  ChallengeManager::CreateChallengeModeIsActiveObjectIfNotExists();
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(game::tags::kChallengeModeIsActive).size(),
            1u);
}

// A fixture without its own SetUp, because the kept manager has to exist before the scene starts
// and ChallengeManagerTest starts the scene in SetUp.
class ChallengeManagerKeptTest : public gametest::GameSceneTest {};

TEST_F(ChallengeManagerKeptTest, TheManagerKeptFromAnEarlierSceneStaysAndTheNewOneLeaves) {
  KeepChallengeManager(ChallengeType::EliteChallenge);
  StartGameScene();
  // Gives the scene's own manager a frame to remove itself. The one left must still have the Elite
  // challenge chosen, which shows that the earlier manager survived.
  harness().Step();
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(game::tags::kChallengeManager).size(), 1u);
  ASSERT_NE(ChallengeManager::Get(), nullptr);
  EXPECT_EQ(ChallengeManager::Get()->currentChallenge.type, ChallengeType::EliteChallenge);
}

}  // namespace
