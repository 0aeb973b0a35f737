// The finale room as a player meets it: investigate the lady, read the fourteen lines, and
// face the wave of six elites that comes one after another.
#include "game/story/FinaleCC.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/story/FinaleManager.h"
#include "game/story/GoGetLaxativeFromTownCC.h"
#include "game/story/LadyAMournsBiggunsCC.h"
#include "game/story/OldMan1.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCatBoss.h"
#include "tests/game/story/StorySceneFixture.h"

namespace {

using gametest::Pressing;
using gametest::SceneStep;

// The parameter decides how PlayThrough presses the key: once a step is ready, or on every frame.
// Both ways must give the same lines and the same wave, so hammering the key may not skip a step.
class FinaleCCTest : public gametest::StorySceneTest,
                     public ::testing::WithParamInterface<Pressing> {};

TEST_P(FinaleCCTest, TheLadysLastWordsBringOneWaveOfSixElitesOnSixPoints) {
  game::LevelCreator& lc = EnterStoryRoom("set room finale");
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::Finale);
  // Clears the room first, so that the live counts further down start from zero and rise only with
  // the finale's own wave.
  Console().RunCommand("slay all monsters");
  harness().StepSeconds(1.0f);
  if (Console().cheatLines) Console().cheatLines->SetActive(false);
  auto* finale =
      engine::GameObject::FindWithTag(game::tags::kFinaleCC)->GetComponent<game::FinaleCC>();
  auto* manager = engine::GameObject::FindWithTag(game::tags::kFinaleManager)
                      ->GetComponent<game::FinaleManager>();
  ASSERT_TRUE(finale->ladyA && finale->oldMan);
  // One point for each of the six elites; the check near the end that no unused point is left
  // builds on this number.
  ASSERT_EQ(manager->monsterSpawnPoints.size(), 6u);

  // Investigating her starts the scene; the lines are the same in every language.
  game::LanguageManager::Global->LoadLanguageIntoDictionary(game::Language::German, false);
  game::Hero* hero = Hero1();
  const engine::Vector3 lady = finale->ladyA->finaleTrigger->transform()->position();
  // Each try puts the hero back beside her trigger and taps once. The loop stops as soon as the
  // scene runs, so no further tap from here goes into its first line, and a scene that never
  // starts fails at the assert below.
  for (int tries = 0; tries < 20 && !finale->isRunning; ++tries) {
    PutHeroAt(lady + engine::Vector3(-0.5f, 0.0f, 0.0f));
    harness().TapKey(gametest::kKeyE);
  }
  ASSERT_TRUE(finale->isRunning);
  EXPECT_FALSE(hero->CanDoStuff());
  harness().StepSeconds(1.6f);
  Shoot("finale-first-line.png");
  const std::vector<SceneStep> steps = PlayThrough(*finale, GetParam());
  RecordFrames("stepFrames", steps);
  // Asserted, not just expected, because the lines below index the list up to 13.
  ASSERT_EQ(steps.size(), 14u);
  EXPECT_EQ(steps[0].subtitle, "Lady Ashcrondel, you must reconsider...");
  EXPECT_EQ(steps[1].subtitle, "Silence, fool. It's over.");
  EXPECT_EQ(steps[8].subtitle, "ENOUGH!");
  EXPECT_EQ(steps[13].subtitle, "Enjoy your last breath.");
  EXPECT_EQ(gametest::CountLive<game::Monster>(harness()), 0) << "no one before the scene ends";

  // After the fade: one spawn every 0.2 s from 0.5 s on, each elite, on its own point and of
  // its own kind.
  std::vector<int> spawnFrames;
  const int start = engine::Time::frameCount();
  // At 60 frames a second this is 3 s. Six spawns at 0.5, 0.7 and so on up to 1.5 s are over about
  // halfway through, so a seventh close behind would be caught too.
  for (int frame = 0; frame < 180; ++frame) {
    harness().Step(1);
    const int live = gametest::CountLive<game::Monster>(harness());
    // A loop, not a single check: if two monsters appeared in one frame, both would be stored with
    // that frame number, and the gap of 0 would fail the spacing test below.
    while (static_cast<int>(spawnFrames.size()) < live) {
      spawnFrames.push_back(engine::Time::frameCount() - start);
    }
  }
  Shoot("finale-wave.png");
  std::string spawns;
  for (int frame : spawnFrames) spawns += std::to_string(frame) + " ";
  RecordProperty("spawnFrames", spawns);
  ASSERT_EQ(spawnFrames.size(), 6u) << "one wave of six";
  for (size_t i = 1; i < spawnFrames.size(); ++i) {
    // 0.2 s at 60 frames a second is 12 frames; one frame either way is allowed for rounding.
    EXPECT_NEAR(spawnFrames[i] - spawnFrames[i - 1], 12, 1) << "spawn " << i;
  }
  std::set<game::MonsterType> kinds;
  for (engine::GameObject* each :
       engine::GameObject::FindGameObjectsWithTag(game::tags::kMonster)) {
    auto* monster = each->GetComponent<game::Monster>();
    // Tagged objects without a Monster component and monsters that are already dead do not belong
    // to the wave and are passed over.
    if (!monster || !monster->isAlive) continue;
    EXPECT_TRUE(monster->isElite && monster->isForFinale);
    kinds.insert(monster->monsterType);
    if (auto* leaper = each->GetComponent<game::Leaper>()) {
      EXPECT_TRUE(leaper->isAngry) << "a finale leaper attacks at once";
    }
  }
  // A set keeps one entry for each type, so six entries among six live monsters mean that no type
  // came twice.
  EXPECT_EQ(kinds.size(), 6u) << "six different templates";
  EXPECT_TRUE(manager->unusedMonsterSpawnPoints.empty()) << "every point used once";
  EXPECT_TRUE(hero->CanDoStuff());
  harness().StepSeconds(3.0f);
  EXPECT_EQ(gametest::CountLive<game::Monster>(harness()), 6) << "no second wave";
}

INSTANTIATE_TEST_SUITE_P(Players, FinaleCCTest,
                         ::testing::Values(Pressing::WhenReady, Pressing::EveryFrame),
                         [](const ::testing::TestParamInfo<Pressing>& info) {
                           // The names replace plain indexes in the test output; they have to stay
                           // unique and free of spaces, as the test library requires.
                           return info.param == Pressing::WhenReady ? "PressingWhenReady"
                                                                    : "HammeringTheKey";
                         });

// Where the story's end stands in a run: a run whose lady came home from her cage meets the
// finale room among the rooms its pool still holds; one that left her caged never does.
class FinaleRoomSequenceTest : public gametest::StorySceneTest,
                               public ::testing::WithParamInterface<bool> {
 protected:
  // Every room the run has queued or may still draw: the room behind the current exit, the
  // queue and every sequence left in the pool.
  static int RoomsPromised(const game::LevelCreator& lc) {
    // The leading 1 stands for the room behind the current exit, which is no longer in the queue.
    // With two rooms queued and sequences of three and one left, the sum is 1 + 2 + 3 + 1 = 7.
    int rooms = 1 + static_cast<int>(lc.upcomingRoomsToCreate.size());
    for (const auto& sequence : lc.roomSequences) {
      if (sequence) rooms += static_cast<int>(sequence->rooms.size());
    }
    return rooms;
  }
};

TEST_P(FinaleRoomSequenceTest, TheFinaleComesOnlyAfterTheLadysFarewell) {
  const bool farewell = GetParam();
  game::LevelCreator& lc = EnterStoryRoom("set room kidnapping");
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::KidnappingBoss);
  // Checked before the runs part ways: both start with the finale held back, so the difference
  // found later comes from the farewell.
  EXPECT_TRUE(lc.finaleRoomSequence) << "the finale waits outside the pool";
  ASSERT_TRUE(Console().RunCommand("spawn boss rhinocat"));
  if (Console().cheatLines) Console().cheatLines->SetActive(false);
  harness().Step(1);
  auto* boss = lc.currentLevelContainer->GetComponentInChildren<game::RhinoCatBoss>();
  ASSERT_NE(boss, nullptr);
  boss->Slay();
  harness().StepSeconds(1.0f);
  game::Hero* hero = Hero1();
  if (farewell) {
    auto* request = engine::GameObject::FindWithTag(game::tags::kGoGetLaxativeFromTownCC)
                        ->GetComponent<game::GoGetLaxativeFromTownCC>();
    game::QuestGiver& lady = *request->ladyA;
    lady.EscapeFromCage();
    // Her farewell component is looked up only after this wait, which gives her time to drop out
    // of the cage.
    harness().StepSeconds(1.5f);
    auto* scene = lady.GetComponent<game::LadyAMournsBiggunsCC>();
    ASSERT_NE(scene, nullptr);
    // The loop ends when any scene takes hold of the hero; the assert after it makes sure that it
    // is her farewell that is running.
    for (int tries = 0; tries < 20 && !hero->cutsceneController; ++tries) {
      PutHeroAt(lady.transform()->position() + engine::Vector3(-1.0f, 0.5f, 0.0f));
      harness().TapKey(gametest::kKeyE);
    }
    ASSERT_TRUE(scene->isRunning);
    PlayThrough(*scene, Pressing::EveryFrame);
    harness().StepSeconds(1.0f);
    ASSERT_TRUE(UI()->homeTownManager->ladyAHasReturnedHomeFromCage);
  }
  // The held sequence is gone after a farewell and still there without one.
  EXPECT_EQ(static_cast<bool>(lc.finaleRoomSequence), !farewell);

  // Walk on, room after room, a hero no monster can stop.
  const int promised = RoomsPromised(lc);
  int finaleRooms = 0;
  int walked = 0;
  // Stops at the first finale room, so the count ends at 0 or 1. Without a finale the walk uses up
  // every promised room.
  for (; walked < promised && finaleRooms == 0; ++walked) {
    // Refilled before each exit, so damage does not add up from room to room and end the walk
    // early.
    hero->maxHealth = hero->health = 100000;
    ASSERT_TRUE(gametest::TakeExit(harness(), lc, true)) << "room " << walked;
    if (lc.CurrentRoom()->prefab == game::LevelCreatorRoomPrefab::Finale) ++finaleRooms;
  }
  RecordProperty("roomsWalked", walked);
  RecordProperty("roomsPromised", promised);
  EXPECT_EQ(finaleRooms, farewell ? 1 : 0);
  if (!farewell) {
    // An empty pool shows that the walk really went through everything; otherwise the finale might
    // simply not have been reached yet.
    EXPECT_TRUE(lc.roomSequences.empty()) << "every other sequence came and went";
    EXPECT_TRUE(lc.finaleRoomSequence);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, FinaleRoomSequenceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "AfterHerFarewell" : "LeavingHerCaged";
                         });

}  // namespace
