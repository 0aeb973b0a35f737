/*
 * Checks how rooms lay out their floor and what happens when the party moves from one room to the
 * next. The layout tests seed the random stream, build a room through CreateFloorVectors and then
 * examine two lists: floorVectors, the cells laid, and spawnableVectors, the cells something can
 * stand on. The save tests run in the full game scene instead: they append a left room and an
 * entered room to roomsCreated, step one frame and look for the save file, the log lines and the
 * completed sequence names. A last test covers the trimming of decals.
 */
#include "game/dungeon/LevelCreatorRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/testing/Harness.h"
#include "game/core/GameInfo.h"
#include "game/core/gore/Decal.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/Archer.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::Vector2;

bool Contains(const std::vector<Vector2>& cells, Vector2 cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A bare engine: floor layouts need only the random stream and an object to sit on.
class FloorLayoutTest : public ::testing::Test {
 protected:
  // The scene must be registered before it is started, and its empty builder leaves the world
  // without game objects of its own.
  FloorLayoutTest() {
    harness_.engine().scenes().Register("Empty", [] {});
    harness_.StartScene("Empty");
  }

  // The room type and monster range are set here because CreateFloorVectors reads them; the caller
  // picks the seed and any prefab before making that call.
  game::LevelCreatorRoom& NewRoom(game::LevelCreatorRoomType type, float monsters = 0.0f) {
    auto* room = engine::GameObject::Create("Room")->AddComponent<game::LevelCreatorRoom>();
    room->roomType = type;
    room->monstersToSpawn = {monsters > 0.0f ? 1.0f : 0.0f, monsters};
    return *room;
  }

  engine::testing::Harness harness_;
};

// Every standing cell is floor with no floor below it, and every floor cell with no floor
// below it is a standing cell, in floor order.
void ExpectStandingCellsMatchFloor(const game::LevelCreatorRoom& room) {
  // The expected list is rebuilt from the floor itself, so the comparison catches missing, extra,
  // repeated and reordered standing cells alike.
  std::vector<Vector2> expected;
  for (Vector2 cell : room.floorVectors) {
    if (!Contains(room.floorVectors, cell + Vector2(0, -1))) expected.push_back(cell);
  }
  EXPECT_EQ(room.spawnableVectors, expected);
}

struct WalkCase {
  uint32_t seed;
  float monsters;
  int target;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from FloorLayoutTest.
class DrunkenWalkTest : public FloorLayoutTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DrunkenWalkTest, GrowsWholePassesUntilEnoughStandingCells) {
  const WalkCase c = GetParam();
  engine::Random::InitState(c.seed);
  game::LevelCreatorRoom& room = NewRoom(game::LevelCreatorRoomType::DrunkenWalk, c.monsters);

  room.CreateFloorVectors();

  EXPECT_TRUE(room.hasBeenCreated);
  // Fatal on failure, because front() on an empty vector is undefined.
  ASSERT_FALSE(room.floorVectors.empty());
  EXPECT_EQ(room.floorVectors.front(), Vector2(0, 0));
  // Each pass adds exactly `target` new cells after the start cell.
  const int walked = static_cast<int>(room.floorVectors.size()) - 1;
  // Needed beside the remainder check, since zero walked cells would also divide evenly by the
  // target.
  EXPECT_GT(walked, 0);
  // With a target of 4 the floor may hold 5, 9 or 13 cells, but not 7: a pass is finished even if
  // enough standing cells turn up midway.
  EXPECT_EQ(walked % c.target, 0) << "floor cells " << room.floorVectors.size();
  EXPECT_GE(static_cast<int>(room.spawnableVectors.size()), c.target);
  std::set<std::pair<float, float>> unique;
  for (Vector2 v : room.floorVectors) unique.insert({v.x, v.y});
  EXPECT_EQ(unique.size(), room.floorVectors.size()) << "a cell was laid twice";
  // The walk moves one step at a time, so every cell touches an earlier one.
  for (size_t i = 1; i < room.floorVectors.size(); ++i) {
    const Vector2 cell = room.floorVectors[i];
    const bool touches = std::any_of(
        room.floorVectors.begin(), room.floorVectors.begin() + i, [cell](Vector2 other) {
          // The summed distance is 1 for a side neighbour, 2 for a diagonal one and 0 for the same
          // cell, so only side contact counts.
          return std::abs(other.x - cell.x) + std::abs(other.y - cell.y) == 1.0f;
        });
    EXPECT_TRUE(touches) << "cell " << i << " floats";
  }
  ExpectStandingCellsMatchFloor(room);
}

// The target is y + required objects + 1, halves rounding to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Targets, DrunkenWalkTest,
                         ::testing::Values(WalkCase{1, 0.0f, 1}, WalkCase{7, 3.0f, 4},
                                           WalkCase{11, 8.0f, 9}, WalkCase{3, 2.5f, 4},
                                           WalkCase{5, 1.5f, 2}, WalkCase{42, 20.0f, 21}));

TEST_F(FloorLayoutTest, SameSeedSameFloor) {
  engine::Random::InitState(99);
  game::LevelCreatorRoom& first = NewRoom(game::LevelCreatorRoomType::DrunkenWalk, 6.0f);
  first.CreateFloorVectors();
  // Without this second seeding the next walk would go on from where the first left the stream and
  // could come out different.
  engine::Random::InitState(99);
  game::LevelCreatorRoom& second = NewRoom(game::LevelCreatorRoomType::DrunkenWalk, 6.0f);
  second.CreateFloorVectors();
  EXPECT_EQ(first.floorVectors, second.floorVectors);
}

TEST_F(FloorLayoutTest, FlagRoomIsTwoCellsTallEverywhere) {
  engine::Random::InitState(5);
  game::LevelCreatorRoom& room = NewRoom(game::LevelCreatorRoomType::DrunkenWalk, 5.0f);
  // Set before the floor is laid, as the layout depends on it.
  room.prefab = game::LevelCreatorRoomPrefab::CTF;
  room.CreateFloorVectors();
  for (Vector2 cell : room.spawnableVectors) {
    EXPECT_TRUE(Contains(room.floorVectors, cell + Vector2(0, 1)))
        << "standing cell " << cell.x << "," << cell.y << " has no head room";
  }
  // Head room can fill the gap under a higher floor cell, which then no longer counts as standing,
  // so the list has to match the finished floor.
  ExpectStandingCellsMatchFloor(room);
}

TEST_F(FloorLayoutTest, FixedLayouts) {
  game::LevelCreatorRoom& town = NewRoom(game::LevelCreatorRoomType::HomeTown);
  town.CreateFloorVectors();
  EXPECT_EQ(town.floorVectors, (std::vector<Vector2>{{0, 0}, {-3, 0}}));
  // Neither of the two cells lies above the other, so both are standing cells.
  EXPECT_EQ(town.spawnableVectors, town.floorVectors);
  EXPECT_TRUE(town.hasBeenCreated);

  game::LevelCreatorRoom& test = NewRoom(game::LevelCreatorRoomType::PoisonTest);
  test.CreateFloorVectors();
  // Twelve cells over four standing cells make columns three high, and the entries checked below
  // fit columns laid one after another from the bottom up.
  ASSERT_EQ(test.floorVectors.size(), 12u);
  EXPECT_EQ(test.floorVectors[1], Vector2(0, 1));
  EXPECT_EQ(test.floorVectors[3], Vector2(1, 0));
  EXPECT_EQ(test.spawnableVectors, (std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));

  // A type value without a layout must leave the room untouched: no cells, and not marked as
  // created.
  game::LevelCreatorRoom& unknown = NewRoom(static_cast<game::LevelCreatorRoomType>(9));
  unknown.CreateFloorVectors();
  EXPECT_TRUE(unknown.floorVectors.empty());
  EXPECT_FALSE(unknown.hasBeenCreated);
}

TEST_F(FloorLayoutTest, FeelerCapIsChosenOnceAndArchersListedOnce) {
  game::LevelCreatorRoom& room = NewRoom(game::LevelCreatorRoomType::DrunkenWalk);
  room.SetMaxFeelers();
  const int cap = room.maxFeelers;
  EXPECT_TRUE(cap == 1 || cap == 2);
  for (int i = 0; i < 20; ++i) room.SetMaxFeelers();
  EXPECT_EQ(room.maxFeelers, cap);

  auto* archer = engine::GameObject::Create("Archer")->AddComponent<game::Archer>();
  room.AddArcherToHiddenArchersList(archer);
  room.AddArcherToHiddenArchersList(archer);
  // Neither the repeated archer nor the null one may add an entry.
  room.AddArcherToHiddenArchersList(nullptr);
  EXPECT_EQ(room.hiddenArchers.size(), 1u);
}

// The save rule runs before a room's first frame and looks at the room before the newest.
class SaveRuleTest : public gametest::GameSceneTest {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use the level
  // creator and the hero without checking them again.
  void SetUp() override {
    StartGameScene();
    harness().Step(1);
    levelCreator_ = game::LevelCreator::GetLevelCreator();
    ASSERT_NE(levelCreator_, nullptr);
    ASSERT_NE(Hero1(), nullptr);
  }

  // Registers a built room of the kind, then a new room that wakes next frame.
  void EnterRoomAfter(game::LevelCreatorRoomPrefab kind) {
    // Kept switched off, as a room the party has left.
    engine::GameObject* left = engine::GameObject::Create("Left");
    left->SetActive(false);
    auto* previous = left->AddComponent<game::LevelCreatorRoom>();
    previous->prefab = kind;
    levelCreator_->roomsCreated.emplace_back(previous);
    engine::GameObject* next = engine::GameObject::Create("Entered");
    // Held off until both rooms are registered, so that when it wakes it is the newest entry and
    // the left room stands directly before it.
    next->SetActive(false);
    auto* entered = next->AddComponent<game::LevelCreatorRoom>();
    levelCreator_->roomsCreated.emplace_back(entered);
    next->SetActive(true);
    harness().Step(1);
  }

  // The tests that expect no save rely on this file being absent when they start.
  static bool SaveFileExists() {
    return engine::Files::Exists(
        game::FileLoader::CurrentPath(game::FileLoader::SavedGameRecordPart(1)));
  }

  game::LevelCreator* levelCreator_ = nullptr;
};

TEST_F(SaveRuleTest, LeavingAForestRoomSavesWithoutASequenceName) {
  EnterRoomAfter(game::LevelCreatorRoomPrefab::Forest);
  EXPECT_TRUE(SaveFileExists());
  // The check waited for the file; the outcome is told once the write is reported.
  engine::Files::FinishPendingWrites();
  EXPECT_TRUE(harness().LogContains("SavedGame written to: "));
  EXPECT_TRUE(SceneRecord().roomSequencesCompleted.empty());
}

// The second call appends two more rooms, so the rule sees the second boss room rather than the
// first; the name is listed twice because the list keeps duplicates.
TEST_F(SaveRuleTest, SpecialRoomsAppendTheirSequenceEveryTime) {
  EnterRoomAfter(game::LevelCreatorRoomPrefab::KidnappingBoss);
  EnterRoomAfter(game::LevelCreatorRoomPrefab::KidnappingBoss);
  EXPECT_EQ(SceneRecord().roomSequencesCompleted,
            (std::vector<std::string>{"KidnappingRoomSequence", "KidnappingRoomSequence"}));
  EXPECT_TRUE(SaveFileExists());
}

TEST_F(SaveRuleTest, LeavingTheFinaleSavesItAsDone) {
  EnterRoomAfter(game::LevelCreatorRoomPrefab::Finale);
  EXPECT_EQ(SceneRecord().roomSequencesCompleted, (std::vector<std::string>{"FinaleRoomSequence"}));
  EXPECT_TRUE(SaveFileExists());
}

// One check after both rooms is enough, as a save or a name from either would still be there.
TEST_F(SaveRuleTest, TownAndKidnappingRoomSaveNothing) {
  EnterRoomAfter(game::LevelCreatorRoomPrefab::Encampment);
  EnterRoomAfter(game::LevelCreatorRoomPrefab::KidnappingRoom);
  EXPECT_FALSE(SaveFileExists());
  EXPECT_TRUE(SceneRecord().roomSequencesCompleted.empty());
}

TEST_F(SaveRuleTest, NoLivingHeroNoSave) {
  // Must come before the room wakes, since the rule looks at the hero's health at that moment.
  Hero1()->health = 0;
  EnterRoomAfter(game::LevelCreatorRoomPrefab::HydraLair);
  // The log line ties the missing file to the dead hero, as a room kind that does not save would
  // leave none either.
  EXPECT_TRUE(harness().LogContains("Not saving game because no heroes are alive."));
  EXPECT_FALSE(SaveFileExists());
  EXPECT_TRUE(SceneRecord().roomSequencesCompleted.empty());
}

TEST_F(SaveRuleTest, ARoomKeepsNoMoreVisibleDecalsThanTheLimit) {
  levelCreator_->decalLimit = 2;
  auto* room = engine::GameObject::Create("Room")->AddComponent<game::LevelCreatorRoom>();
  // Kept to compare identity; the first pointer is not used again once its decal has been dropped.
  std::vector<game::Decal*> decals;
  for (int i = 0; i < 3; ++i) {
    decals.push_back(engine::GameObject::Create("Decal")->AddComponent<game::Decal>());
    room->decals.emplace_back(decals.back());
  }
  harness().Step(1);
  ASSERT_EQ(room->decals.size(), 2u);
  // Decals are added at the back and dropped from the front: 0, 1, 2 with a limit of 2 leaves 1,
  // 2.
  EXPECT_EQ(room->decals[0].get(), decals[1]) << "the oldest decal goes first";

  // The limit is read again while the room runs, and a single frame removes as many decals as
  // needed, here both.
  levelCreator_->decalLimit = 0;
  harness().Step(1);
  EXPECT_TRUE(room->decals.empty());
}

}  // namespace
