/*
 * Checks the game scene as a whole: the order in which its main objects are made, the delayed
 * start of the first room, the single global Game and the state dump of a run from the title. The
 * order test compares positions in the world's object list, then looks at links between objects
 * that rely on that order. The other tests advance time in measured steps and check the state
 * before and after.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/StateDump.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/GameModeInitialiser.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class GameTest : public gametest::GameSceneTest {
 protected:
  // Position, in creation order, of the first live object that carries a T.
  template <class T>
  int CreationIndex() {
    // Objects being destroyed are passed over, but inactive ones still count. The result is -1
    // when nothing carries the type.
    const auto& objects = harness().engine().world().objects();
    for (size_t i = 0; i < objects.size(); ++i) {
      if (!objects[i]->IsDestroying() && objects[i]->GetComponent<T>()) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(GameTest, GameSceneWakesServicesSingletonsSequencerUiThenHero) {
  StartGameScene();
  const std::vector<int> order = {
      CreationIndex<game::SettingsManager>(),
      CreationIndex<game::LanguageManager>(),
      CreationIndex<game::Game>(),
      CreationIndex<game::GameInfo>(),
      CreationIndex<game::LevelCreator>(),
      CreationIndex<game::MyUI>(),
      CreationIndex<game::Hero>(),
      CreationIndex<game::GameModeInitialiser>(),
  };
  for (size_t i = 0; i < order.size(); ++i) {
    // Absence is ruled out before comparing, because a missing first entry of -1 would otherwise
    // count as earlier than the second.
    ASSERT_GE(order[i], 0) << "service " << i << " missing from the scene";
    if (i > 0) {
      EXPECT_LT(order[i - 1], order[i]) << "service " << i << " made too early";
    }
  }

  // What the order buys: the hero found the UI's record, the loaded English texts and the
  // version holder the sequencer made, and the UI bound hero 1.
  game::Hero* hero = Hero1();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(SceneRecord().heroes.size(), 1u);
  // Hero, record and UI must all refer to the same object, which needs the record and the UI to
  // exist by the time the hero wakes.
  EXPECT_EQ(SceneRecord().heroes[0].get(), hero);
  EXPECT_EQ(UI()->hero.get(), hero);
  EXPECT_EQ(game::Game::Global.get(),
            engine::GameObject::Find("/Game")->GetComponent<game::Game>());
  ASSERT_FALSE(UI()->combatLog->events.empty());
  EXPECT_EQ(UI()->combatLog->events[0].description,
            "Welcome to Ashcrondel, version 340. Please enjoy your stay.");
}

TEST_F(GameTest, RunSequencerAsksForTheFirstRoomAfterThreeTenthsOfASecond) {
  StartGameScene();
  game::LevelCreator* levelCreator = game::LevelCreator::GetLevelCreator();
  ASSERT_NE(levelCreator, nullptr);
  // No frame has run yet, so the call must have been scheduled while the scene was being built.
  EXPECT_TRUE(levelCreator->IsInvoking("CreateNewLevel"));
  ASSERT_NE(levelCreator->versionChecker.get(), nullptr);
  EXPECT_EQ(levelCreator->versionChecker->transform()->parent(), levelCreator->transform());
  // The delay is 0.3 seconds: at 0.25 the call is still pending, and at 0.25 + 0.1 = 0.35 it has
  // been made.
  harness().StepSeconds(0.25f);
  EXPECT_TRUE(levelCreator->IsInvoking("CreateNewLevel"));
  harness().StepSeconds(0.1f);
  EXPECT_FALSE(levelCreator->IsInvoking("CreateNewLevel"));
}

TEST_F(GameTest, ASecondGameRecordDestroysItself) {
  StartGameScene();
  game::Game* first = game::Game::Global.get();
  engine::GameObject* copy = engine::GameObject::Create("Game2");
  copy->AddComponent<game::Game>();
  // The copy is looked for only after a frame has run, and the global pointer must still hold the
  // first one.
  harness().Step();
  EXPECT_EQ(game::Game::Global.get(), first);
  EXPECT_EQ(engine::GameObject::Find("/Game2"), nullptr);
  EXPECT_EQ(first->nonAllocColliders.size(), 50u);
}

// What `ashcrondel --headless --frames 120 --dump D` writes.
TEST_F(GameTest, HeadlessRunFromTheTitleDumpsHeroAndTheRecordThatHoldsIt) {
  // Starts from the first scene by index instead of StartGameScene, so the game scene is reached
  // through the title's own sequence.
  harness().engine().StartScene(0);
  // The title's timed sequence runs about six seconds before the game scene loads.
  harness().Step(480);
  // At 60 frames a second, 480 frames make eight seconds, about two more than the title needs. The
  // test stops here if the game scene is not active, since the dump would then describe another
  // one.
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Dungeon-Day14");

  const nlohmann::json dump = nlohmann::json::parse(engine::DumpWorldJson(harness().engine()));
  // These point into the parsed dump, which is const and outlives them. They stay null if no entry
  // matches, which the assertions below catch before any field is read.
  const nlohmann::json* heroFields = nullptr;
  const nlohmann::json* recordFields = nullptr;
  for (const auto& object : dump["objects"]) {
    for (const auto& component : object["components"]) {
      // Path and component type must both match, as one object lists several components.
      if (object["path"] == "/Hero" && component["type"] == "Hero")
        heroFields = &component["fields"];
      if (object["path"] == "/GameInfo" && component["type"] == "GameInfo") {
        recordFields = &component["fields"];
      }
    }
  }
  ASSERT_NE(heroFields, nullptr);
  EXPECT_EQ((*heroFields)["level"], 1);
  EXPECT_EQ((*heroFields)["health"], (*heroFields)["maxHealth"]);
  EXPECT_EQ((*heroFields)["souls"], 0);
  EXPECT_EQ((*heroFields)["maxSouls"], 15);
  EXPECT_EQ((*heroFields)["coins"], 0);
  EXPECT_EQ((*heroFields)["smallKeys"], 0);
  // Checked as a range from 1 to 5, since the starting value is not fixed.
  EXPECT_GE((*heroFields)["passives.critChance"], 1);
  EXPECT_LE((*heroFields)["passives.critChance"], 5);

  ASSERT_NE(recordFields, nullptr);
  EXPECT_EQ((*recordFields)["gameMode"], "Singleplayer");
  // The dump writes a reference to a hero as its object path, so the list holds "/Hero".
  EXPECT_EQ((*recordFields)["heroes"], nlohmann::json::array({"/Hero"}));
}

}  // namespace
