// The challenges file against Mono's BinaryFormatter: the file the challenge manager writes
// reads in Mono to the same bests, and the manager takes up a file that Mono wrote.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/testing/Harness.h"
#include "game/progression/ChallengeManager.h"
#include "tests/interop/MonoPeerTest.h"

namespace {

class ChallengesInterop : public interop::MonoPeerTest<ChallengesInterop> {
 public:
  static constexpr const char* kFolderPrefix = "ashcrondel-challenges";
  static std::string McsArguments() {
    const std::string sources = ASHCRONDEL_INTEROP_DIR;
    return "-main:ChallengesPeer " + sources + "/Interop.cs " + sources + "/SaveFiles.cs " +
           sources + "/Challenges.cs";
  }

 protected:
  // A scene with nothing but the challenge manager, which reads the file as it wakes.
  static game::ChallengeManager* StartManager(engine::testing::Harness& harness) {
    harness.engine().scenes().Register("Challenges", [] {
      engine::GameObject* go = engine::GameObject::Create("ChallengeManager");
      go->SetTag("ChallengeManager");
      go->AddComponent<game::ChallengeManager>();
    });
    harness.StartScene("Challenges");
    return game::ChallengeManager::Get();
  }

  static game::Challenge* Find(game::ChallengeManager& manager, game::ChallengeType type) {
    for (game::Challenge& c : manager.challenges) {
      if (c.type == type) return &c;
    }
    return nullptr;
  }

  static std::string ChallengesFile(engine::testing::Harness& harness) {
    return harness.dataDir() + "/Challenges.curgen.ashcrondel";
  }
};

TEST_F(ChallengesInterop, MonoReadsTheChallengesFileWeWrite) {
  engine::testing::Harness harness;
  game::ChallengeManager* manager = StartManager(harness);
  ASSERT_NE(manager, nullptr);
  harness.SetWallClock(1709294400);
  manager->SetCurrentChallenge(*Find(*manager, game::ChallengeType::KatanaChallenge));
  manager->RecordRoomReached(20, nullptr);
  Find(*manager, game::ChallengeType::BloatChallenge)->highestRoomReached = 3;
  manager->SaveToDisk(nullptr);
  // Mono reads the file behind the game's back: the write must have landed.
  engine::Files::FinishPendingWrites();

  ASSERT_EQ(Run("mono " + Peer() + " list " + ChallengesFile(harness)), 0) << output_;
  // List order, played challenges only: the bloat comes before the katana.
  EXPECT_EQ(output_,
            "309 room=3 time=0\n"
            "207 room=20 time=1709294400\n");
}

TEST_F(ChallengesInterop, TheManagerTakesUpTheBestsOfAFileMonoWrote) {
  engine::testing::Harness harness;
  ASSERT_EQ(Run("mono " + Peer() + " write " + ChallengesFile(harness)), 0) << output_;

  game::ChallengeManager* manager = StartManager(harness);
  ASSERT_NE(manager, nullptr);
  const game::Challenge* axe = Find(*manager, game::ChallengeType::AxeChallenge);
  EXPECT_EQ(axe->highestRoomReached, 20);
  EXPECT_DOUBLE_EQ(axe->timeAchieved, 1709294400.25);
  EXPECT_EQ(Find(*manager, game::ChallengeType::ZaerieChallenge)->highestRoomReached, 4);
  EXPECT_EQ(manager->GetTotalPoints(), 24);
  EXPECT_EQ(manager->GetNumberOfChallengesCompleted(), 1);
}

}  // namespace
