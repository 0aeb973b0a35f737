#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Resources.h"
#include "engine/testing/VirtualPad.h"
#include "game/content/PassageTemplates.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/IntermissionText.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/dungeon/PassageFadeToBlack.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/MyUI.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::LevelCreatorState;

// Far more than the home town's build and reveal take.
constexpr int kMaxFramesToFirstReveal = 600;
// The exits under test stand well away from the town's own.
const engine::Vector3 kExitPlace{-300.0f, 0.0f, 0.0f};

// The game scene with its home town built and revealed, and an exit of our own made from the
// passage template, as the room builder makes them.
class PassageFadeToBlackTest : public gametest::GameSceneTest {
 protected:
  void StartAndRevealTheTown() {
    StartGameScene();
    for (int i = 0; i < kMaxFramesToFirstReveal; ++i) {
      harness().Step(1);
      if (Sequencer().state == LevelCreatorState::Idle && !Sequencer().roomsCreated.empty() &&
          !Builder()) {
        break;
      }
    }
    ASSERT_EQ(Sequencer().state, LevelCreatorState::Idle);
    ASSERT_EQ(Sequencer().roomsCreated.size(), 1u);
    // The reveal's fade out ends.
    harness().StepSeconds(BigBlackScreenOverlayDuration() + 0.1f);
    ASSERT_FALSE(Overlay().gameObject()->activeSelf());
  }
  static float BigBlackScreenOverlayDuration() { return game::BigBlackScreenOverlay::duration; }
  static game::LevelCreator& Sequencer() { return *game::LevelCreator::Global; }
  static game::RoomCreator* Builder() { return Sequencer().GetComponent<game::RoomCreator>(); }
  static game::BigBlackScreenOverlay& Overlay() { return *UI()->bigBlackScreenOverlay; }

  // An exit whose passage leads into a room of the given kind, not built yet.
  game::PassageFadeToBlack* MakeExit(game::LevelCreatorRoomPrefab kind) {
    auto* passage =
        engine::GameObject::Create("TestPassage")->AddComponent<game::LevelCreatorPassage>();
    passage->nextRoom = RoomDefinition(kind);
    return MakeExitFor(passage);
  }
  game::PassageFadeToBlack* MakeExitFor(game::LevelCreatorPassage* passage) {
    engine::GameObject* exit =
        engine::Instantiate(engine::Resources::Load(game::templates::kPassageFadeToBlack),
                            kExitPlace, engine::Quaternion::identity());
    auto* trigger = exit->GetComponent<game::PassageFadeToBlack>();
    trigger->passage = passage;
    passage->fadeToBlack = trigger;
    return trigger;
  }
  static game::LevelCreatorRoom* RoomDefinition(game::LevelCreatorRoomPrefab kind) {
    auto* go = engine::GameObject::Create("Definition");
    go->SetActive(false);
    auto* room = go->AddComponent<game::LevelCreatorRoom>();
    room->prefab = kind;
    return room;
  }
  static engine::BoxCollider2D& BodyOf(game::Hero& hero) {
    return *hero.GetComponent<engine::BoxCollider2D>();
  }
  static bool IsOpen(const game::PassageFadeToBlack& exit) {
    return exit.GetComponent<engine::BoxCollider2D>()->enabled();
  }
};

TEST_F(PassageFadeToBlackTest, TheTemplateIsTheSequencersExitTrigger) {
  StartGameScene();
  engine::GameObject* exit = Sequencer().passageFadeToBlackPrefab.get();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->tag(), "PassageFadeToBlack");
  auto* trigger = exit->GetComponent<game::PassageFadeToBlack>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(exit->GetComponent<engine::BoxCollider2D>()->isTrigger());
  ASSERT_TRUE(trigger->soulPoint);
  ASSERT_TRUE(trigger->lockedBlockCantGoBack);
  EXPECT_FALSE(trigger->lockedBlockCantGoBack->activeSelf());
}

// Leaving into a new room: black at once, the build 0.7 s + 0.3 s later, the trigger shut.
TEST_F(PassageFadeToBlackTest, TheNextRoomIsBuiltAfterTheFadeAndTheCreationDelay) {
  StartAndRevealTheTown();
  game::PassageFadeToBlack* exit = MakeExit(game::LevelCreatorRoomPrefab::Forest);
  exit->ProcessTrigger(BodyOf(*Hero1()));

  EXPECT_EQ(Sequencer().state, LevelCreatorState::CreatingLevel);
  EXPECT_TRUE(Overlay().gameObject()->activeSelf());
  EXPECT_EQ(Overlay().state, game::BigBlackScreenOverlayState::ShowingOverlay);
  EXPECT_FALSE(IsOpen(*exit));
  EXPECT_FALSE(Sequencer().containerToEnable);
  game::LevelCreatorRoom* next = Sequencer().roomToCreate.get();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->prefab, game::LevelCreatorRoomPrefab::Forest);
  EXPECT_EQ(next->transform()->parent(), Sequencer().transform());
  EXPECT_FALSE(next->gameObject()->isTemplate());

  harness().Step(57);  // 0.95 s
  EXPECT_EQ(Builder(), nullptr);
  harness().Step(5);  // 1.03 s
  EXPECT_NE(Builder(), nullptr);

  harness().StepSeconds(2.0f);
  EXPECT_EQ(Sequencer().roomsCreated.size(), 2u);
  EXPECT_EQ(Sequencer().state, LevelCreatorState::Idle);
}

// After a raise of the enemies' stats the line shows between 0.8 and 4.05 s and holds the
// build back until 3.6 s.
TEST_F(PassageFadeToBlackTest, TheIntermissionLineDelaysTheBuild) {
  StartAndRevealTheTown();
  Sequencer().needToSayThatEnemiesAreStronger = true;
  game::PassageFadeToBlack* exit = MakeExit(game::LevelCreatorRoomPrefab::Forest);
  exit->ProcessTrigger(BodyOf(*Hero1()));
  EXPECT_FALSE(Sequencer().needToSayThatEnemiesAreStronger);
  game::IntermissionText& line = *UI()->intermissionText;
  engine::ScreenText& text = *line.text;

  harness().Step(45);  // 0.75 s
  EXPECT_FALSE(line.gameObject()->activeSelf());
  harness().Step(6);  // 0.85 s
  ASSERT_TRUE(line.gameObject()->activeSelf());
  EXPECT_EQ(text.text(), "Your enemies grow stronger...");
  EXPECT_LT(text.color().a, 0.1f);
  harness().Step(60);  // 1.85 s
  EXPECT_FLOAT_EQ(text.color().a, 1.0f);
  harness().Step(60);  // 2.85 s: holding
  EXPECT_FLOAT_EQ(text.color().a, 1.0f);
  harness().Step(41);  // 3.53 s
  EXPECT_EQ(Builder(), nullptr);
  EXPECT_LT(text.color().a, 0.8f);
  harness().Step(6);  // 3.63 s
  EXPECT_NE(Builder(), nullptr);
  harness().Step(27);  // 4.08 s
  EXPECT_FALSE(line.gameObject()->activeSelf());
}

TEST_F(PassageFadeToBlackTest, AStillBuiltRoomIsSwitchedBackInAfterOneSecond) {
  StartAndRevealTheTown();
  engine::GameObject* behind = Sequencer().currentLevelContainer.get();
  ASSERT_NE(behind, nullptr);
  // The party stands in a second room whose left exit leads back into the town.
  engine::GameObject* here = engine::GameObject::Create("SecondRoom", Sequencer().gameObject());
  here->AddComponent<game::LevelCreatorRoom>();
  Sequencer().currentLevelContainer = here;
  auto* townExit =
      engine::GameObject::Create("TownPassage")->AddComponent<game::LevelCreatorPassage>();
  game::PassageFadeToBlack* arrival = MakeExitFor(townExit);
  auto* back = engine::GameObject::Create("BackPassage")->AddComponent<game::LevelCreatorPassage>();
  back->side = game::LevelCreatorPassageSide::Left;
  back->nextRoom = behind->GetComponent<game::LevelCreatorRoom>();
  back->nextLevelContainer = behind;
  back->sisterPassage = townExit;
  game::PassageFadeToBlack* exit = MakeExitFor(back);
  const int roomsBefore = static_cast<int>(Sequencer().roomsCreated.size());

  exit->ProcessTrigger(BodyOf(*Hero1()));
  EXPECT_EQ(Sequencer().containerToEnable.get(), behind);
  EXPECT_EQ(Sequencer().passageHeroIsEntering.get(), townExit);
  EXPECT_EQ(Hero1()->soulPassagePoint.get(), arrival->soulPoint.get());

  harness().Step(57);
  EXPECT_EQ(Sequencer().currentLevelContainer.get(), here);
  harness().Step(5);
  EXPECT_EQ(Sequencer().currentLevelContainer.get(), behind);
  EXPECT_FALSE(here->activeSelf());
  EXPECT_EQ(static_cast<int>(Sequencer().roomsCreated.size()), roomsBefore);
  EXPECT_EQ(Builder(), nullptr);
}

TEST_F(PassageFadeToBlackTest, AnExitOnlyOpensForAnIdleSequencerAndOnlyForHeroes) {
  StartAndRevealTheTown();
  game::PassageFadeToBlack* exit = MakeExit(game::LevelCreatorRoomPrefab::Forest);
  auto* crate = engine::GameObject::Create("Crate")->AddComponent<engine::BoxCollider2D>();
  exit->ProcessTrigger(*crate);
  EXPECT_EQ(Sequencer().state, LevelCreatorState::Idle);

  Sequencer().state = LevelCreatorState::CreatingLevel;
  exit->ProcessTrigger(BodyOf(*Hero1()));
  EXPECT_TRUE(IsOpen(*exit));
  EXPECT_FALSE(Overlay().gameObject()->activeSelf());
  harness().StepSeconds(1.5f);
  EXPECT_EQ(Builder(), nullptr);
}

TEST_F(PassageFadeToBlackTest, AnEmptiedRoomBehindTheExitRefusesAndShowsTheLockedBlock) {
  StartAndRevealTheTown();
  game::PassageFadeToBlack* exit = MakeExit(game::LevelCreatorRoomPrefab::Forest);
  exit->passage->nextRoom->hasBeenEmptied = true;
  exit->ProcessTrigger(BodyOf(*Hero1()));
  EXPECT_TRUE(harness().LogContains("This passage's room has been emptied and is inaccessible."));
  EXPECT_EQ(Sequencer().state, LevelCreatorState::Idle);
  EXPECT_FALSE(Overlay().gameObject()->activeSelf());

  exit->gameObject()->SetActive(false);
  exit->gameObject()->SetActive(true);
  EXPECT_TRUE(exit->lockedBlockCantGoBack->activeSelf());
  EXPECT_TRUE(IsOpen(*exit));
}

TEST_F(PassageFadeToBlackTest, DuringAQuickRestartTheMarkerGoesAndNoFadeShows) {
  StartAndRevealTheTown();
  engine::GameObject* marker = engine::GameObject::Create("QUICK_RESTART");
  marker->SetTag(game::tags::kQuickRestart);
  game::PassageFadeToBlack* exit = MakeExit(game::LevelCreatorRoomPrefab::Forest);
  exit->ProcessTrigger(BodyOf(*Hero1()));
  EXPECT_EQ(Sequencer().state, LevelCreatorState::CreatingLevel);
  EXPECT_FALSE(Overlay().gameObject()->activeSelf());
  harness().Step(1);
  EXPECT_EQ(engine::GameObject::FindWithTag(game::tags::kQuickRestart), nullptr);
}

TEST_F(PassageFadeToBlackTest, LeavingIntoALevelUpRoomRaisesTheEnemiesFirst) {
  StartAndRevealTheTown();
  const int number =
      static_cast<int>(Sequencer().roomsCreated.size()) + Sequencer().roomsClearedInPreviousGame;
  Sequencer().roomNumbersToLevelUpEnemyStats = {number, number, number + 1};
  const int raisesBefore = Sequencer().numberOfTimesEnemiesHaveLevelledUp;
  MakeExit(game::LevelCreatorRoomPrefab::Forest)->ProcessTrigger(BodyOf(*Hero1()));
  EXPECT_EQ(Sequencer().numberOfTimesEnemiesHaveLevelledUp, raisesBefore + 1);
  EXPECT_EQ(Sequencer().roomNumbersToLevelUpEnemyStats, (std::vector<int>{number, number + 1}));
}

// Kinds with no room of their own lead into a Forest room rather than nowhere.
TEST_F(PassageFadeToBlackTest, AKindWithoutATemplateBuildsAForestRoom) {
  StartAndRevealTheTown();
  // Every kind of the game has its template now: a kind number outside the list stands in.
  MakeExit(static_cast<game::LevelCreatorRoomPrefab>(0))->ProcessTrigger(BodyOf(*Hero1()));
  EXPECT_TRUE(harness().LogContains("building a Forest room"));
  ASSERT_TRUE(Sequencer().roomToCreate);
  EXPECT_EQ(Sequencer().roomToCreate->prefab, game::LevelCreatorRoomPrefab::Forest);
  EXPECT_EQ(Sequencer().state, LevelCreatorState::CreatingLevel);
}

class PassageFadeToBlackCoopTest : public PassageFadeToBlackTest {};

TEST_F(PassageFadeToBlackCoopTest, TheExitWaitsForTheWholeParty) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartAndRevealTheTown();
  const auto& heroes = SceneRecord().heroes;
  ASSERT_EQ(heroes.size(), 2u);
  game::PassageFadeToBlack* exit = MakeExit(game::LevelCreatorRoomPrefab::Forest);
  // Held in the air where they are put, with their bodies still in the world.
  for (const auto& hero : heroes) {
    hero->thisRigidbody2D->SetGravityScale(0.0f);
    hero->thisRigidbody2D->SetVelocity(engine::Vector2::zero());
  }
  heroes[0]->transform()->SetPosition(kExitPlace);
  heroes[1]->transform()->SetPosition(kExitPlace + engine::Vector3{30.0f, 0.0f, 0.0f});
  harness().Step(1);
  exit->ProcessTrigger(BodyOf(*heroes[0]));
  EXPECT_EQ(Sequencer().state, LevelCreatorState::Idle);

  heroes[1]->transform()->SetPosition(kExitPlace + engine::Vector3{0.5f, 0.0f, 0.0f});
  harness().Step(1);
  exit->ProcessTrigger(BodyOf(*heroes[1]));
  EXPECT_EQ(Sequencer().state, LevelCreatorState::CreatingLevel);
}

// A party walks on through the trigger to the corridor's dead end, so the first heroes are past
// it when the last walks in: they stand in the exit too. Heroes back in the room, beside the
// corridor or far beyond it do not.
TEST_F(PassageFadeToBlackCoopTest, HeroesPastTheTriggerInTheCorridorCountAsInTheExit) {
  struct Case {
    const char* where;
    engine::Vector3 offset;  // of the first hero from the trigger; the room is to the left
    bool leaves;
  };
  const Case cases[] = {
      {"at the corridor's dead end", {3.8f, 0.0f, 0.0f}, true},
      {"just past the trigger", {1.95f, 0.0f, 0.0f}, true},
      {"back in the room", {-3.0f, 0.0f, 0.0f}, false},
      {"above the corridor's wall", {3.0f, 4.0f, 0.0f}, false},
      {"far beyond the corridor", {30.0f, 0.0f, 0.0f}, false},
  };
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartAndRevealTheTown();
  const auto& heroes = SceneRecord().heroes;
  ASSERT_EQ(heroes.size(), 2u);
  for (const auto& hero : heroes) {
    hero->thisRigidbody2D->SetGravityScale(0.0f);
    hero->thisRigidbody2D->SetVelocity(engine::Vector2::zero());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ASSERT_EQ(Sequencer().state, LevelCreatorState::Idle);
    game::PassageFadeToBlack* exit = MakeExit(game::LevelCreatorRoomPrefab::Forest);
    // Turned as the room builder turns a right-hand exit: its local up points out of the room.
    exit->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 270.0f));
    heroes[0]->transform()->SetPosition(kExitPlace + c.offset);
    heroes[1]->transform()->SetPosition(kExitPlace);
    harness().Step(1);
    exit->ProcessTrigger(BodyOf(*heroes[1]));
    EXPECT_EQ(Sequencer().state == LevelCreatorState::CreatingLevel, c.leaves);
    exit->CancelInvoke();
    Sequencer().state = LevelCreatorState::Idle;
    engine::Object::Destroy(exit->gameObject());
    harness().Step(1);
  }
}

// Three pad players walk out of the town one after another, as players do: the front heroes
// walk on through the trigger to the corridor's dead end, and the last one in takes the party.
TEST_F(PassageFadeToBlackCoopTest, APartyWalkingOneAfterAnotherLeavesTheTown) {
  std::vector<std::unique_ptr<engine::testing::VirtualPad>> pads;
  game::GameInfo& record = KeepNewGameInfo(game::GameMode::LocalCoop, 3, 3);
  for (int i = 0; i < 3; ++i) {
    pads.push_back(std::make_unique<engine::testing::VirtualPad>(harness().engine()));
    record.playerInputTypes[static_cast<size_t>(i)] = game::LocalCoopSetupInputType::Xbox;
    record.playerJoystickKeycodes[static_cast<size_t>(i)]->inputDevice = pads.back()->device();
  }
  StartAndRevealTheTown();
  const auto& heroes = SceneRecord().heroes;
  ASSERT_EQ(heroes.size(), 3u);
  engine::GameObject* exit = gametest::ExitOfCurrentRoom(Sequencer(), true);
  ASSERT_NE(exit, nullptr);
  // In the corridor between the town's door and its exit, on the corridor's floor.
  for (size_t i = 0; i < heroes.size(); ++i) {
    const float back = 5.0f + 0.9f * static_cast<float>(i);
    heroes[i]->transform()->SetPosition(exit->transform()->position() +
                                        engine::Vector3{-back, -0.6f, 0.0f});
    heroes[i]->thisRigidbody2D->SetVelocity(engine::Vector2::zero());
  }
  harness().StepSeconds(0.3f);
  // Each starts half a second after the one in front of it.
  for (const auto& pad : pads) {
    pad->SetLeftStick({1.0f, 0.0f});
    harness().StepSeconds(0.5f);
  }
  for (int i = 0; i < 600 && Sequencer().state == LevelCreatorState::Idle; ++i) harness().Step(1);
  EXPECT_EQ(Sequencer().state, LevelCreatorState::CreatingLevel)
      << "the party stands at x " << heroes[0]->transform()->position().x << ", "
      << heroes[1]->transform()->position().x << ", " << heroes[2]->transform()->position().x;
}

// Walking in is enough: the trigger's contact starts the exit.
TEST_F(PassageFadeToBlackTest, AHeroWalkingIntoTheTriggerLeavesTheRoom) {
  StartAndRevealTheTown();
  MakeExit(game::LevelCreatorRoomPrefab::Forest);
  harness().Step(1);
  Hero1()->transform()->SetPosition(kExitPlace);
  harness().Step(3);
  EXPECT_EQ(Sequencer().state, LevelCreatorState::CreatingLevel);
}

}  // namespace
