#include "game/dungeon/LevelCreator.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlatformServices.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PersistentFiles.h"
#include "game/core/Layers.h"
#include "game/core/PrefabEnabler.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/LevelSwitcher.h"
#include "game/dungeon/PassageFadeToBlack.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/progression/LeaderboardSubmissionHelper.h"
#include "game/progression/QuickRestart.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::Vector2;

class LevelCreatorTest : public gametest::GameSceneTest {
 protected:
  void Start() {
    StartGameScene();
    levelCreator_ = game::LevelCreator::GetLevelCreator();
    ASSERT_NE(levelCreator_, nullptr);
  }

  game::LevelCreatorRoom* ForestDefinition() const {
    engine::GameObject* forest = UI()->prefabMaster->forestRoom();
    return forest ? forest->GetComponent<game::LevelCreatorRoom>() : nullptr;
  }

  // A built room: a container with one object in it.
  game::LevelCreatorRoom* BuiltRoom(const std::string& name) {
    engine::GameObject* container = engine::GameObject::Create(name, levelCreator_->gameObject());
    auto* room = container->AddComponent<game::LevelCreatorRoom>();
    room->roomName = name;
    engine::GameObject::Create("Wall", container);
    return room;
  }

  game::LevelCreator& lc() { return *levelCreator_; }

  game::LevelCreator* levelCreator_ = nullptr;
};

TEST_F(LevelCreatorTest, FirstRefillIsFourForestRooms) {
  Start();
  ASSERT_NE(ForestDefinition(), nullptr);
  const size_t pool = lc().roomSequences.size();
  ASSERT_GT(pool, 0u) << "the scene offers no room sequences";
  lc().upcomingRoomsToCreate.clear();

  lc().SetUpcomingRoomsFromRandomSequence();

  ASSERT_EQ(lc().upcomingRoomsToCreate.size(), 4u);
  for (const auto& room : lc().upcomingRoomsToCreate) EXPECT_EQ(room.get(), ForestDefinition());
  EXPECT_EQ(lc().roomSequences.size(), pool) << "no sequence is used before the town exists";
}

TEST_F(LevelCreatorTest, LaterRefillsUseEachSequenceOnceThenForest) {
  Start();
  lc().roomsCreated.emplace_back(BuiltRoom("Home"));
  std::vector<game::LevelCreatorRoomSequence*> pool;
  for (const auto& sequence : lc().roomSequences) pool.push_back(sequence.get());
  ASSERT_FALSE(pool.empty());

  std::set<game::LevelCreatorRoomSequence*> drawn;
  for (size_t i = 0; i < pool.size(); ++i) {
    lc().upcomingRoomsToCreate.clear();
    const size_t before = lc().roomSequences.size();
    lc().SetUpcomingRoomsFromRandomSequence();
    ASSERT_EQ(lc().roomSequences.size(), before - 1);
    // The queued rooms are exactly the rooms of the one sequence that left the pool.
    game::LevelCreatorRoomSequence* used = nullptr;
    for (game::LevelCreatorRoomSequence* sequence : pool) {
      bool stillThere = false;
      for (const auto& s : lc().roomSequences) stillThere |= s.get() == sequence;
      if (!stillThere && !drawn.count(sequence)) used = sequence;
    }
    ASSERT_NE(used, nullptr);
    drawn.insert(used);
    ASSERT_EQ(lc().upcomingRoomsToCreate.size(), used->rooms.size());
    for (size_t r = 0; r < used->rooms.size(); ++r) {
      EXPECT_EQ(lc().upcomingRoomsToCreate[r], used->rooms[r]);
    }
  }
  EXPECT_EQ(drawn.size(), pool.size());

  lc().upcomingRoomsToCreate.clear();
  lc().SetUpcomingRoomsFromRandomSequence();
  ASSERT_EQ(lc().upcomingRoomsToCreate.size(), 4u);
  EXPECT_EQ(lc().upcomingRoomsToCreate.back().get(), ForestDefinition());
}

TEST_F(LevelCreatorTest, ShieldChallengeOnlyEverQueuesForest) {
  KeepChallengeManager(game::ChallengeType::ShieldChallenge);
  Start();
  lc().roomsCreated.emplace_back(BuiltRoom("Home"));
  const size_t pool = lc().roomSequences.size();
  for (int refill = 0; refill < 3; ++refill) lc().SetUpcomingRoomsFromRandomSequence();
  ASSERT_EQ(lc().upcomingRoomsToCreate.size(), 12u);
  for (const auto& room : lc().upcomingRoomsToCreate) EXPECT_EQ(room.get(), ForestDefinition());
  EXPECT_EQ(lc().roomSequences.size(), pool);
}

TEST_F(LevelCreatorTest, KeepsOnlyTheTownAndTheFourNewestRoomsBuilt) {
  Start();
  std::vector<game::LevelCreatorRoom*> rooms;
  // The town and six room changes, each new room registered and then the rule applied, as the
  // room builder does at its last step.
  for (int i = 0; i < 7; ++i) {
    rooms.push_back(BuiltRoom(i == 0 ? "Home" : "Room" + std::to_string(i)));
    lc().roomsCreated.emplace_back(rooms.back());
    lc().EmptyAnOldRoomIfNeeded();
  }
  harness().Step(1);

  for (int i = 0; i < 7; ++i) {
    const bool kept = i == 0 || i >= 3;
    EXPECT_EQ(rooms[i]->transform()->childCount(), kept ? 1 : 0) << "room " << i;
    EXPECT_EQ(rooms[i]->hasBeenEmptied, !kept) << "room " << i;
    EXPECT_NE(rooms[i]->gameObject(), nullptr);
  }
  EXPECT_EQ(harness().LogCount("Not emptying a room."), 5u);
  EXPECT_TRUE(harness().LogContains("Room index to empty: 1"));
  EXPECT_TRUE(harness().LogContains("Room index to empty: 2"));
  EXPECT_TRUE(harness().LogContains("LevelCreatorRoom Room2 has been emptied."));
}

TEST_F(LevelCreatorTest, AnEmptiedRoomKeepsItsNameAndFlagsAndGivesBackWhatItBuilt) {
  Start();
  std::vector<game::LevelCreatorRoom*> rooms;
  for (int i = 0; i < 6; ++i) {
    rooms.push_back(BuiltRoom(i == 0 ? "Home" : "Room" + std::to_string(i)));
    game::LevelCreatorRoom* room = rooms.back();
    for (int x = 0; x < 40; ++x) {
      room->floorVectors.emplace_back(static_cast<float>(x), 0.0f);
      room->spawnableVectors.emplace_back(static_cast<float>(x), 0.0f);
    }
    // A room deep in the run holds hundreds of pieces.
    for (int piece = 0; piece < 300; ++piece) {
      engine::GameObject::Create("Tile", room->gameObject());
    }
    room->passages.emplace_back(engine::GameObject::Create("Passage", room->gameObject())
                                    ->AddComponent<game::LevelCreatorPassage>());
    lc().roomsCreated.emplace_back(room);
  }
  lc().EmptyAnOldRoomIfNeeded();
  harness().Step(10);

  const game::LevelCreatorRoom* emptied = rooms[1];
  EXPECT_TRUE(emptied->hasBeenEmptied);
  EXPECT_EQ(emptied->roomName, "Room1");
  EXPECT_EQ(emptied->transform()->childCount(), 0);
  // Hundreds of rooms are emptied in a long run: each must give its storage back.
  EXPECT_EQ(emptied->transform()->children().capacity(), 0u);
  EXPECT_EQ(emptied->floorVectors.capacity(), 0u);
  EXPECT_EQ(emptied->spawnableVectors.capacity(), 0u);
  EXPECT_TRUE(emptied->passages.empty());
  // The rooms still built keep their record.
  EXPECT_EQ(rooms[2]->floorVectors.size(), 40u);
  EXPECT_EQ(rooms[2]->passages.size(), 1u);
}

TEST_F(LevelCreatorTest, AddToCurrentLevelParentsUnderTheRoomOrTheTop) {
  Start();
  engine::GameObject* loot = engine::GameObject::Create("Loot", lc().gameObject());
  lc().currentLevelContainer = nullptr;
  lc().AddToCurrentLevel(loot);
  EXPECT_EQ(loot->transform()->parent(), nullptr);
  lc().AddToCurrentLevel(nullptr);

  game::LevelCreatorRoom* room = BuiltRoom("Room1");
  lc().currentLevelContainer = room->gameObject();
  lc().AddToCurrentLevel(loot);
  EXPECT_EQ(loot->transform()->parent(), room->transform());
  EXPECT_EQ(lc().CurrentRoom(), room);
}

TEST_F(LevelCreatorTest, RoomNumbersCountFromTheSavedRun) {
  Start();
  lc().roomsClearedInPreviousGame = 7;
  game::LevelCreatorRoom* town = BuiltRoom("Home");
  game::LevelCreatorRoom* next = BuiltRoom("Room1");
  lc().roomsCreated = {town, next};
  lc().currentLevelContainer = town->gameObject();
  EXPECT_EQ(lc().GetCurrentRoomNumber(), 7);
  lc().currentLevelContainer = next->gameObject();
  EXPECT_EQ(lc().GetCurrentRoomNumber(), 8);
}

TEST_F(LevelCreatorTest, MonsterPoolWithEverythingSwitchedOffGivesNone) {
  Start();
  game::PrefabEnabler* enabler = game::PrefabEnabler::Get();
  ASSERT_NE(enabler, nullptr);
  for (bool* allow : {&enabler->allowArchers, &enabler->allowBloats, &enabler->allowConductors,
                      &enabler->allowFeelers, &enabler->allowFireMages, &enabler->allowFlailKnights,
                      &enabler->allowLeapers, &enabler->allowOgres, &enabler->allowZaeries,
                      &enabler->allowPinwheels}) {
    *allow = false;
  }
  EXPECT_EQ(lc().GetRandomMonsterPrefab(), nullptr);
  EXPECT_TRUE(harness().LogContains("Error: possibleMonsterObjects.Count is 0."));

  // A pool entry without a monster is a pinwheel; its own switch lets it in.
  engine::GameObject* pinwheel = engine::GameObject::Create("Pinwheel");
  lc().monsterPrefabs = {pinwheel};
  enabler->allowPinwheels = true;
  EXPECT_EQ(lc().GetRandomMonsterPrefab(), pinwheel);
}

TEST_F(LevelCreatorTest, CellQueriesPreferTheFirstCellAndTolerateEmptyLists) {
  Start();
  lc().floorVectors.clear();
  lc().spawnableVectors.clear();
  EXPECT_EQ(lc().GetTopMostFloorVector(), Vector2(0, 0));
  EXPECT_EQ(lc().GetLeftMostSpawnableVector(), Vector2(0, 0));
  EXPECT_EQ(lc().GetRandomBlockTrap() != nullptr, !lc().blockTrapPrefabs.empty());

  lc().floorVectors = {{0, 0}, {1, 2}, {-1, 2}, {2, 1}};
  lc().spawnableVectors = {{-1, 2}, {-1, 0}, {3, 1}, {3, 5}};
  EXPECT_EQ(lc().GetTopMostFloorVector(), Vector2(1, 2));
  EXPECT_EQ(lc().GetLeftMostSpawnableVector(), Vector2(-1, 2));
  EXPECT_EQ(lc().GetRightMostSpawnableVector(), Vector2(3, 1));

  lc().wallVectors.clear();
  lc().passageFloorVectors = {{2, 1}};
  lc().passageWallVectors.clear();
  lc().AddWallVectorIfNeeded({0, 0}, {1, 0});
  lc().AddWallVectorIfNeeded({0, 0}, {0, 2});  // already floor
  lc().AddWallVectorIfNeeded({2, 1}, {0, 1});
  lc().AddWallVectorIfNeeded({1, 2}, {1, -1});  // (2, 2) already a wall now
  EXPECT_EQ(lc().wallVectors, (std::vector<Vector2>{{1, 0}, {0, 2}, {2, 2}}));
  EXPECT_EQ(lc().passageWallVectors, (std::vector<Vector2>{{2, 2}}));
}

// The reveal's messages go to the achievement receiver, which reports to the platform.
struct MilestoneCase {
  int roomsReached;
  const char* achievement;
  int board;
};

class RevealMilestoneTest : public LevelCreatorTest,
                            public ::testing::WithParamInterface<MilestoneCase> {
 protected:
  // Achievements count only where some achievement service exists.
  void AllowAchievements() {
    engine::GameObject::Create("LocalAchievementManager")
        ->SetTag(game::tags::kLocalAchievementManager);
  }

  static std::vector<engine::PlatformServiceCall> Calls(const std::string& kind) {
    std::vector<engine::PlatformServiceCall> out;
    for (const auto& call : engine::PlatformServices::calls()) {
      if (call.call == kind) out.push_back(call);
    }
    return out;
  }

  void RevealAt(int roomsReached) {
    lc().roomsCreated.clear();
    lc().roomsClearedInPreviousGame = roomsReached;
    lc().RevealRoom();
  }
};

TEST_P(RevealMilestoneTest, SendsTheRoomAchievementAndSpeedrunScore) {
  const MilestoneCase c = GetParam();
  Start();
  AllowAchievements();
  harness().Step(1);
  Hero1()->timeSpawned = 0.0f;
  Hero1()->timeElapsedFromPreviousSavedGame = 100.0f;

  RevealAt(c.roomsReached);

  const auto progress = Calls("ReportProgress");
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(progress[0].id, c.achievement);
  EXPECT_EQ(progress[0].value, 100.0);
  // No service is signed in here: the score waits in the queue.
  EXPECT_TRUE(Calls("ReportScore").empty());
  const auto& queued = game::LeaderboardSubmissionHelper::Get()->scoresToSubmit;
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].leaderboardIndex, c.board);
  EXPECT_EQ(queued[0].score, 100) << "whole seconds of the run";
}

INSTANTIATE_TEST_SUITE_P(
    Rooms10To60, RevealMilestoneTest,
    ::testing::Values(MilestoneCase{11, "ReachRoom10", 1}, MilestoneCase{21, "ReachRoom20", 2},
                      MilestoneCase{31, "ReachRoom30", 3}, MilestoneCase{41, "ReachRoom40", 4},
                      MilestoneCase{51, "ReachRoom50", 5}, MilestoneCase{61, "ReachRoom60", 6}));

TEST_F(RevealMilestoneTest, NothingBetweenMilestonesOrWithoutAnAchievementService) {
  Start();
  AllowAchievements();
  harness().Step(1);
  for (int reached : {1, 10, 12, 60, 62}) RevealAt(reached);
  EXPECT_TRUE(Calls("ReportProgress").empty());
  EXPECT_TRUE(Calls("ReportScore").empty());
}

TEST_F(RevealMilestoneTest, ChallengeModeSendsNoRoomAchievement) {
  Start();
  AllowAchievements();
  engine::GameObject::Create("ChallengeMarker")->SetTag(game::tags::kChallengeModeIsActive);
  harness().Step(1);
  RevealAt(11);
  EXPECT_TRUE(Calls("ReportProgress").empty());
}

TEST_F(LevelCreatorTest, RevealReturnsToIdleAndShowsTheRoom) {
  Start();
  game::LevelCreatorRoom* room = BuiltRoom("Room1");
  room->gameObject()->SetActive(false);
  lc().currentLevelContainer = room->gameObject();
  lc().state = game::LevelCreatorState::CreatingLevel;
  lc().RevealRoom();
  EXPECT_EQ(lc().state, game::LevelCreatorState::Idle);
  EXPECT_TRUE(room->gameObject()->activeSelf());
}

TEST_F(LevelCreatorTest, SwitchWithoutAnArrivalLogsAndStops) {
  Start();
  game::LevelCreatorRoom* room = BuiltRoom("Room1");
  lc().containerToEnable = room->gameObject();
  lc().passageHeroIsEntering = nullptr;
  lc().waypointHeroIsEntering = nullptr;
  lc().state = game::LevelCreatorState::CreatingLevel;
  lc().SwitchLevel();
  // The rooms are switched a share a frame; the arrival is looked for once the room is whole.
  auto* switcher = lc().GetComponent<game::LevelSwitcher>();
  ASSERT_NE(switcher, nullptr);
  for (int frame = 0; frame < 60 && switcher->busy(); ++frame) harness().Step(1);
  EXPECT_FALSE(switcher->busy());
  EXPECT_TRUE(harness().LogContains("Hero is not set to enter a passage nor waypoint!"));
  EXPECT_EQ(lc().currentLevelContainer.get(), room->gameObject());
  EXPECT_EQ(lc().state, game::LevelCreatorState::CreatingLevel) << "the reveal must not run";
}

}  // namespace

namespace {

class LevelCreatorRunTest : public gametest::GameSceneTest {
 protected:
  // Until the home town is built and revealed.
  game::LevelCreator& RevealTheTown() { return BuildTheTown(); }
};

TEST_F(LevelCreatorRunTest, SixRoomChangesKeepTheTownAndTheFourNewestRooms) {
  StartGameScene();
  game::LevelCreator& lc = RevealTheTown();
  ASSERT_EQ(lc.roomsCreated.size(), 1u);
  EXPECT_EQ(lc.roomsCreated[0]->prefab, game::LevelCreatorRoomPrefab::Encampment);
  EXPECT_EQ(lc.CurrentRoom(), lc.roomsCreated[0].get());

  for (int change = 1; change <= 6; ++change) {
    ASSERT_TRUE(gametest::TakeExit(harness(), lc, true)) << "room change " << change;
    EXPECT_EQ(lc.roomsCreated.size(), static_cast<size_t>(change + 1));
    EXPECT_EQ(lc.CurrentRoom(), lc.roomsCreated.back().get());
    // The town's exit takes the first of four forest rooms; the fourth room's exit finds the
    // queue empty and draws a hand-made sequence.
    const std::string label = UI()->roomName->GetComponent<engine::ScreenText>()->text();
    if (change <= 4) {
      EXPECT_EQ(label, "Room " + std::to_string(change));
    }
    // A sequence's own plain room (the elevator shaft) is of the Forest kind but not built from
    // the Forest template.
    const bool forest = change <= 4;
    const std::string& built = lc.roomsCreated.back()->gameObject()->name();
    EXPECT_EQ(built.rfind("LevelCreatorRoom Forest", 0) == 0, forest)
        << "room change " << change << ": " << built;
  }
  // An emptied room is taken apart over a few frames.
  harness().Step(30);
  for (size_t i = 0; i < lc.roomsCreated.size(); ++i) {
    const game::LevelCreatorRoom& room = *lc.roomsCreated[i];
    const bool kept = i == 0 || i >= 3;
    EXPECT_EQ(room.hasBeenEmptied, !kept) << "room " << i;
    EXPECT_EQ(room.transform()->childCount() > 0, kept) << "room " << i;
  }
  EXPECT_TRUE(harness().LogContains("Room index to empty: 2"));
  // Leaving each forest room saved the run.
  engine::Files::FinishPendingWrites();
  EXPECT_TRUE(harness().LogContains("SavedGame written to: "));

  // The way back leads into the room before, still built: it is switched in, not built again.
  game::LevelCreatorRoom* previous = lc.roomsCreated[5].get();
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, false));
  EXPECT_EQ(lc.CurrentRoom(), previous);
  ASSERT_EQ(lc.roomsCreated.size(), 7u);
  EXPECT_FALSE(lc.roomsCreated.back()->gameObject()->activeSelf());
  ASSERT_NE(lc.passageHeroIsEntering.get(), nullptr);
  const engine::Vector2 cell = lc.passageHeroIsEntering->heroSpawnVector;
  const engine::Vector3 arrival = game::Hero::GetHero()->transform()->position();
  EXPECT_NEAR(arrival.x, cell.x * lc.scale, 1.5f) << "the party arrives at the passage";
  const std::optional<std::string> line = UI()->combatLog->GetLastEntry();
  ASSERT_TRUE(line.has_value());
  EXPECT_NE(line->find("Room 5"), std::string::npos) << *line;
}

// What each piece of a room is switched to.
using Switches = std::map<const engine::GameObject*, bool>;
Switches PieceSwitches(const engine::GameObject& room) {
  Switches switches;
  for (const engine::GameObject* piece : room.childObjects()) {
    switches[piece] = piece->activeSelf();
  }
  return switches;
}

// The pieces of `before` still in the room whose switch is not what it was; pieces the game
// took away or added meanwhile (a key handed over, a chest opened) do not count.
int Changed(const Switches& before, const engine::GameObject& room) {
  int changed = 0;
  for (const auto& [piece, on] : PieceSwitches(room)) {
    const auto was = before.find(piece);
    if (was != before.end() && was->second != on) ++changed;
  }
  return changed;
}

// Takes the exit and runs the room change frame by frame until the room entered is shown. While
// the rooms are switched in shares the screen stays black and the party waits held still, on
// the layer that touches nothing of the rooms, and unharmed. Returns how many frames had the
// room entered switched on but not yet whole.
int ChangeRoomWatchingTheBlackScreen(engine::testing::Harness& harness, game::LevelCreator& lc,
                                     bool right) {
  engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, right);
  EXPECT_NE(exit, nullptr);
  if (!exit) return 0;
  game::Hero* hero = game::Hero::GetHero();
  const int health = hero->health;
  // Small shares, so that even the first rooms take several frames.
  lc.switchComponentsPerFrame = 50;
  hero->transform()->SetPosition(exit->transform()->position() +
                                 engine::Vector3(right ? 1.5f : -1.5f, 0, 0));
  const engine::GameObject* leaving = lc.currentLevelContainer.get();
  const game::BigBlackScreenOverlay& overlay = *game::MyUI::GetUI()->bigBlackScreenOverlay;
  // A room still built behind the exit is entered as it was left; the pieces of a room being
  // built are as the build made them until it is switched on.
  const game::LevelCreatorPassage* passage =
      exit->GetComponent<game::PassageFadeToBlack>()->passage.get();
  engine::GameObject* entering = passage->nextLevelContainer.get();
  Switches built = entering ? PieceSwitches(*entering) : Switches{};
  int partlyOn = 0;
  for (int frame = 0; frame < 900; ++frame) {
    harness.Step(1);
    if (const auto* builder = lc.GetComponent<game::RoomCreator>();
        builder && builder->step == 10 && !entering) {
      entering = builder->levelContainer.get();
      built = PieceSwitches(*entering);
    }
    if (lc.currentLevelContainer.get() != leaving && lc.state == game::LevelCreatorState::Idle &&
        !lc.GetComponent<game::RoomCreator>()) {
      break;
    }
    const bool switching =
        (entering && entering->activeSelf()) ||
        (lc.GetComponent<game::LevelSwitcher>() && lc.GetComponent<game::LevelSwitcher>()->busy());
    if (!switching) continue;
    EXPECT_FLOAT_EQ(overlay.alpha(), 1.0f) << "frame " << frame;
    EXPECT_TRUE(hero->thisRigidbody2D->isKinematic()) << "frame " << frame;
    EXPECT_EQ(hero->gameObject()->layer(), game::layers::kDebris) << "frame " << frame;
    EXPECT_EQ(hero->health, health) << "frame " << frame;
    if (entering && entering->activeSelf() && Changed(built, *entering) > 0) ++partlyOn;
  }
  EXPECT_EQ(lc.state, game::LevelCreatorState::Idle);
  EXPECT_NE(lc.currentLevelContainer.get(), leaving);
  EXPECT_EQ(lc.currentLevelContainer.get(), entering);
  if (!entering) return partlyOn;
  // Shown whole: every piece as it was built or left, those switched off on purpose still off.
  EXPECT_TRUE(entering->activeInHierarchy());
  EXPECT_EQ(Changed(built, *entering), 0);
  EXPECT_EQ(hero->gameObject()->layer(), game::layers::kHeroes);
  EXPECT_FALSE(hero->thisRigidbody2D->isKinematic());
  return partlyOn;
}

TEST_F(LevelCreatorRunTest, RoomsAreSwitchedInSharesBehindTheBlackScreenAndShownWhole) {
  StartGameScene();
  game::LevelCreator& lc = RevealTheTown();
  const engine::GameObject* town = lc.currentLevelContainer.get();
  const Switches townPieces = PieceSwitches(*town);
  EXPECT_GE(ChangeRoomWatchingTheBlackScreen(harness(), lc, true), 2) << "room 1 is built";
  // The town was switched off in shares too, and keeps every piece's switch for the way back.
  EXPECT_FALSE(town->activeInHierarchy());
  EXPECT_EQ(Changed(townPieces, *town), 0);
  const engine::GameObject* first = lc.currentLevelContainer.get();
  const Switches firstPieces = PieceSwitches(*first);
  EXPECT_GE(ChangeRoomWatchingTheBlackScreen(harness(), lc, true), 2) << "room 2 is built";
  // Back into room 1, still built, and on into room 2 again: switched, not built.
  EXPECT_GE(ChangeRoomWatchingTheBlackScreen(harness(), lc, false), 2) << "back into room 1";
  EXPECT_EQ(lc.currentLevelContainer.get(), first);
  EXPECT_EQ(Changed(firstPieces, *first), 0);
  EXPECT_EQ(lc.roomsCreated.size(), 3u);
  EXPECT_GE(ChangeRoomWatchingTheBlackScreen(harness(), lc, true), 2) << "on into room 2";
  EXPECT_TRUE(harness().LogContains("Entered Room 2."));
}

// A quick restart carries the kittens of the last run into the first room of the next.
TEST_F(LevelCreatorRunTest, AQuickRestartSetsUpTheTownInsteadOfLoadingTheSavedRun) {
  engine::GameObject* marker = engine::GameObject::Create("QUICK_RESTART");
  marker->SetTag(game::tags::kQuickRestart);
  marker->AddComponent<game::QuickRestart>()->kittensToKill = 3;
  engine::Object::DontDestroyOnLoad(marker);
  StartGameScene();
  harness().Step(1);
  game::Hero* hero = Hero1();
  ASSERT_NE(hero, nullptr);
  const int maxHealth = hero->maxHealth;
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  for (int i = 0; i < 600 && lc.roomsCreated.empty(); ++i) harness().Step(1);
  harness().Step(1);
  ASSERT_EQ(lc.roomsCreated.size(), 1u);

  EXPECT_EQ(hero->kittensSacrificed, 3);
  EXPECT_EQ(hero->maxHealth, maxHealth + 30);
  EXPECT_EQ(hero->health, hero->maxHealth);
  EXPECT_FALSE(harness().LogContains("Attempting to get saved game..."));
}

TEST_F(LevelCreatorRunTest, TheFirstRevealLoadsTheSavedRunOnce) {
  StartGameScene();
  RevealTheTown();
  harness().Step(60);
  EXPECT_EQ(harness().LogCount("Attempting to get saved game..."), 1u);
}

}  // namespace
