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
#include "game/core/Language.h"
#include "game/core/LanguageManager.h"
#include "game/core/Tags.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/story/FinaleManager.h"
#include "game/story/OldMan1.h"
#include "game/story/QuestGiver.h"
#include "tests/game/story/StorySceneFixture.h"

namespace {

using gametest::Pressing;
using gametest::SceneStep;

class FinaleCCTest : public gametest::StorySceneTest,
                     public ::testing::WithParamInterface<Pressing> {};

TEST_P(FinaleCCTest, TheLadysLastWordsBringOneWaveOfSixElitesOnSixPoints) {
  game::LevelCreator& lc = EnterStoryRoom("set room finale");
  ASSERT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::Finale);
  Console().RunCommand("slay all monsters");
  harness().StepSeconds(1.0f);
  if (Console().cheatLines) Console().cheatLines->SetActive(false);
  auto* finale =
      engine::GameObject::FindWithTag(game::tags::kFinaleCC)->GetComponent<game::FinaleCC>();
  auto* manager = engine::GameObject::FindWithTag(game::tags::kFinaleManager)
                      ->GetComponent<game::FinaleManager>();
  ASSERT_TRUE(finale->ladyA && finale->oldMan);
  ASSERT_EQ(manager->monsterSpawnPoints.size(), 6u);

  // Investigating her starts the scene; the lines are the same in every language.
  game::LanguageManager::Global->LoadLanguageIntoDictionary(game::Language::German, false);
  game::Hero* hero = Hero1();
  const engine::Vector3 lady = finale->ladyA->finaleTrigger->transform()->position();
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
  for (int frame = 0; frame < 180; ++frame) {
    harness().Step(1);
    const int live = gametest::CountLive<game::Monster>(harness());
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
    EXPECT_NEAR(spawnFrames[i] - spawnFrames[i - 1], 12, 1) << "spawn " << i;
  }
  std::set<game::MonsterType> kinds;
  for (engine::GameObject* each :
       engine::GameObject::FindGameObjectsWithTag(game::tags::kMonster)) {
    auto* monster = each->GetComponent<game::Monster>();
    if (!monster || !monster->isAlive) continue;
    EXPECT_TRUE(monster->isElite && monster->isForFinale);
    kinds.insert(monster->monsterType);
    if (auto* leaper = each->GetComponent<game::Leaper>()) {
      EXPECT_TRUE(leaper->isAngry) << "a finale leaper attacks at once";
    }
  }
  EXPECT_EQ(kinds.size(), 6u) << "six different templates";
  EXPECT_TRUE(manager->unusedMonsterSpawnPoints.empty()) << "every point used once";
  EXPECT_TRUE(hero->CanDoStuff());
  harness().StepSeconds(3.0f);
  EXPECT_EQ(gametest::CountLive<game::Monster>(harness()), 6) << "no second wave";
}

INSTANTIATE_TEST_SUITE_P(Players, FinaleCCTest,
                         ::testing::Values(Pressing::WhenReady, Pressing::EveryFrame),
                         [](const ::testing::TestParamInfo<Pressing>& info) {
                           return info.param == Pressing::WhenReady ? "PressingWhenReady"
                                                                    : "HammeringTheKey";
                         });

}  // namespace
