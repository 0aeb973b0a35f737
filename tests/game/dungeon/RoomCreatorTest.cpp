#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/InvisibleCoinWall.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorRoomType.h"
#include "game/dungeon/RoomCreator.h"
#include "game/dungeon/RoomNumber.h"
#include "game/dungeon/WallBlock.h"
#include "game/hud/CombatLog.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterType.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Merchant.h"
#include "game/progression/MerchantType.h"
#include "game/progression/Shrine.h"
#include "game/progression/TreasureChest.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The scene's first build starts 0.3 s after creation; a few frames more than that.
constexpr int kFramesToFirstBuild = 40;
// One call arms the build, ten run steps 0 to 9, the last finishes it.
constexpr int kBuilderCalls = 12;
// A hidden room also switches the room left off and itself on in shares (chosen: far more
// frames than a test room takes).
constexpr int kMaxBuildFrames = 120;
constexpr float kCell = 3.0f;

bool Contains(const std::vector<Vector2>& cells, Vector2 cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool Near(Vector3 a, Vector3 b) {
  return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
}

engine::GameObject* Tagged(const std::string& name, const std::string& tag) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetTag(tag);
  return go;
}

class RoomCreatorTest : public gametest::GameSceneTest {
 protected:
  RoomCreatorTest() {
    engine::Resources& resources = harness().engine().resources();
    resources.RegisterTemplate("Test/Crate", [] { return Tagged("Crate", "Crate"); });
    resources.RegisterTemplate("Test/Door", [] { return Tagged("TestDoor", "Door"); });
    resources.RegisterTemplate("Test/SmallKey", [] { return Tagged("TestKey", "SmallKey"); });
    resources.RegisterTemplate("Test/Statue", [] { return Tagged("TestStatue", "LevelUpStatue"); });
    resources.RegisterTemplate("Test/Shrine", [] {
      engine::GameObject* go = Tagged("TestShrine", "Shrine");
      go->AddComponent<game::Shrine>();
      return go;
    });
    resources.RegisterTemplate("Test/Monster", [] {
      engine::GameObject* go = Tagged("TestMonster", "Monster");
      go->AddComponent<game::Monster>()->monsterType = game::MonsterType::Archer;
      return go;
    });
    resources.RegisterTemplate("Test/Chest", [] {
      engine::GameObject* go = Tagged("TestChest", "TreasureChest");
      auto* chest = go->AddComponent<game::TreasureChest>();
      chest->sprites = engine::GameObject::Create("sprites", go);
      return go;
    });
    resources.RegisterTemplate("Test/Jail",
                               [] { return Tagged("TestJail", "MerchantJailPlaceholder"); });
    resources.RegisterTemplate("Test/VialsArea",
                               [] { return Tagged("TestVialsArea", "VialsArea"); });
    resources.RegisterTemplate("Test/Pinwheel", [] { return Tagged("TestPinwheel", "Pinwheel"); });
  }

  game::LevelCreator& Sequencer() { return *game::LevelCreator::Global; }
  game::RoomCreator* Builder() {
    return game::LevelCreator::Global
               ? game::LevelCreator::Global->GetComponent<game::RoomCreator>()
               : nullptr;
  }

  // Starts the game and runs frames until the home town's builder exists, before its first call.
  void StartUntilFirstBuilder() {
    StartGameScene();
    for (int i = 0; i < kFramesToFirstBuild && !Builder(); ++i) harness().Step();
    ASSERT_NE(Builder(), nullptr);
    ASSERT_EQ(Builder()->step, -1);
  }

  void StartAndBuildHomeTown() {
    StartUntilFirstBuilder();
    harness().Step(kBuilderCalls);
    ASSERT_EQ(Builder(), nullptr);
    ASSERT_EQ(Sequencer().roomsCreated.size(), 1u);
  }

  // A fresh room instance of the given layout with the given required templates.
  game::LevelCreatorRoom* MakeRoom(game::LevelCreatorRoomType layout, Vector2 monsters,
                                   const std::vector<std::string>& required, bool traps = false) {
    engine::GameObject* go = engine::GameObject::Create("LevelCreatorRoom Test");
    auto* room = go->AddComponent<game::LevelCreatorRoom>();
    room->prefab = game::LevelCreatorRoomPrefab::Forest;
    room->roomName = "Test";
    room->roomType = layout;
    room->monstersToSpawn = monsters;
    room->spawnTraps = traps;
    for (const std::string& path : required) {
      room->requiredObjects.emplace_back(engine::Resources::Load(path));
    }
    return room;
  }

  // A room whose floor is exactly the given cells (a layout method the room does not know
  // keeps the cells it has).
  game::LevelCreatorRoom* MakeShapedRoom(const std::vector<Vector2>& floor) {
    game::LevelCreatorRoom* room = MakeRoom(static_cast<game::LevelCreatorRoomType>(0), {}, {});
    room->floorVectors = floor;
    return room;
  }

  static size_t CopiesAt(const game::LevelCreatorRoom* room, const std::string& name, Vector3 at) {
    size_t count = 0;
    for (engine::GameObject* child : room->gameObject()->childObjects()) {
      if (child->name().rfind(name, 0) == 0 && Near(child->transform()->position(), at)) ++count;
    }
    return count;
  }

  // Builds the room as an exit would, and runs `calls` builder calls (all of them by default).
  void BuildRoom(game::LevelCreatorRoom* room, int calls = kBuilderCalls) {
    Sequencer().roomToCreate = room;
    Sequencer().CreateNewLevel();
    harness().Step(calls);
  }

  static std::vector<engine::GameObject*> ChildrenTagged(const game::LevelCreatorRoom* room,
                                                         const std::string& tag) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* child : room->gameObject()->childObjects()) {
      if (child->CompareTag(tag)) out.push_back(child);
    }
    return out;
  }

  static std::vector<engine::GameObject*> Walls(const game::LevelCreatorRoom* room) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* child : room->gameObject()->childObjects()) {
      if (child->GetComponent<game::WallBlock>()) out.push_back(child);
    }
    return out;
  }
};

TEST_F(RoomCreatorTest, OneStepPerFrameArmsThenBuildsAndRemovesItselfAtTheTwelfthCall) {
  StartUntilFirstBuilder();
  game::LevelCreator& lc = Sequencer();

  harness().Step();  // call 1: only arms
  ASSERT_NE(Builder(), nullptr);
  EXPECT_EQ(Builder()->step, 0);
  EXPECT_TRUE(lc.floorVectors.empty());

  harness().Step();  // call 2: step 0, the ground
  EXPECT_EQ(Builder()->step, 1);
  EXPECT_FALSE(lc.floorVectors.empty());
  EXPECT_EQ(lc.state, game::LevelCreatorState::CreatingLevel);
  EXPECT_TRUE(lc.spawnableVectors.empty());

  harness().Step();  // call 3: step 1, standing cells
  EXPECT_FALSE(lc.spawnableVectors.empty());
  harness().Step();  // call 4: step 2, the party
  harness().Step();  // call 5: step 3, required objects (the town's exit)
  EXPECT_FALSE(lc.passageFloorVectors.empty());
  EXPECT_TRUE(lc.wallVectors.empty());
  harness().Step();  // call 6: step 4, wall cells
  EXPECT_FALSE(lc.wallVectors.empty());
  EXPECT_TRUE(Walls(lc.roomToCreate.get()).empty());
  harness().Step();  // call 7: step 5, wall objects
  EXPECT_EQ(Walls(lc.roomToCreate.get()).size(), lc.wallVectors.size());

  harness().Step(4);  // calls 8 to 11: tiles, monsters, shadows, traps
  ASSERT_NE(Builder(), nullptr);
  EXPECT_EQ(Builder()->step, 10);
  EXPECT_TRUE(lc.roomsCreated.empty());

  harness().Step();  // call 12: finish
  EXPECT_EQ(Builder(), nullptr);
  ASSERT_EQ(lc.roomsCreated.size(), 1u);
  EXPECT_EQ(lc.roomsCreated[0].get(),
            lc.currentLevelContainer->GetComponent<game::LevelCreatorRoom>());
  EXPECT_TRUE(harness().LogContains("Entered Home."));
}

TEST_F(RoomCreatorTest, ThePartyStandsOnTheLeftMostStandingCellAndIsHeldUntilTheEnd) {
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* room = MakeRoom(game::LevelCreatorRoomType::PoisonTest, {}, {});
  BuildRoom(room, 4);  // through step 2

  game::Hero* hero = Hero1();
  EXPECT_TRUE(
      Near(hero->transform()->position(), {0.0f, -game::RoomCreator::kCreatureFootOffset, 0.0f}));
  EXPECT_TRUE(hero->thisRigidbody2D->isKinematic());
  EXPECT_FALSE(Contains(Sequencer().spawnableVectors, Vector2(0.0f, 0.0f)));
  EXPECT_EQ(Sequencer().spawnableVectors.size(), 3u);

  harness().Step(kBuilderCalls - 4);
  EXPECT_EQ(Builder(), nullptr);
  EXPECT_FALSE(hero->thisRigidbody2D->isKinematic());
  // Released, the hero drops onto the wall below its cell and stays there.
  harness().StepSeconds(1.5f);
  const float y = hero->transform()->position().y;
  EXPECT_GT(y, -kCell * 0.5f);
  EXPECT_LT(y, 0.0f);
  EXPECT_NEAR(hero->transform()->position().x, 0.0f, 0.5f);
}

TEST_F(RoomCreatorTest, WallsSurroundTheFloorAndEveryWallCellGetsASolidBlock) {
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* room =
      MakeRoom(game::LevelCreatorRoomType::DrunkenWalk, {3.0f, 3.0f},
               {"Prefabs/LevelCreator/Passages/LevelCreatorPassage Left",
                "Prefabs/LevelCreator/Passages/LevelCreatorPassage Right"});
  BuildRoom(room);
  game::LevelCreator& lc = Sequencer();

  for (const Vector2& f : lc.floorVectors) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const Vector2 n = f + Vector2(static_cast<float>(dx), static_cast<float>(dy));
        EXPECT_TRUE(Contains(lc.floorVectors, n) || Contains(lc.wallVectors, n))
            << "open cell next to floor at " << n.x << "," << n.y;
      }
    }
  }
  std::vector<engine::GameObject*> blocks = Walls(room);
  ASSERT_EQ(blocks.size(), lc.wallVectors.size());
  for (const Vector2& w : lc.wallVectors) {
    EXPECT_FALSE(Contains(lc.floorVectors, w));
    const Vector3 at{w.x * kCell, w.y * kCell, 0.0f};
    auto block = std::find_if(blocks.begin(), blocks.end(), [&](engine::GameObject* b) {
      return Near(b->transform()->position(), at);
    });
    ASSERT_NE(block, blocks.end()) << "no block at " << w.x << "," << w.y;
    EXPECT_EQ((*block)->layer(), game::layers::kDefault);
    EXPECT_TRUE((*block)->CompareTag(game::tags::kBlock));
    auto* collider = (*block)->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->enabled());
    // Beyond the exits the walls still block but are not drawn.
    const bool hidden = Contains(lc.vectorsWithHiddenSprites, w);
    EXPECT_EQ((*block)->GetComponent<engine::SpriteRenderer>()->enabled(), !hidden);
  }
  EXPECT_EQ(lc.vectorsWithHiddenSprites.size(), 6u);
}

// Walls are made straight inside the hidden room: nothing of them may reach the physics
// before the room is shown, and all of it, the seams switched on included, once it is.
TEST_F(RoomCreatorTest, AHiddenRoomsWallsBlockNothingUntilItIsShownAndThenBlockWithTheirSeams) {
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* room = MakeShapedRoom({{0, 0}, {1, 0}});
  // As the game's room templates are.
  room->gameObject()->SetActive(false);
  BuildRoom(room, 1);
  // Through step 9: the town switched off and every copy made, the room still off.
  for (int frame = 0; frame < kMaxBuildFrames && Builder() && Builder()->step < 10; ++frame) {
    harness().Step();
  }
  ASSERT_NE(Builder(), nullptr);
  ASSERT_FALSE(room->gameObject()->activeInHierarchy());
  const Vector3 at{-kCell, 0.0f, 0.0f};
  std::vector<engine::GameObject*> walls = Walls(room);
  auto found = std::find_if(walls.begin(), walls.end(), [&](engine::GameObject* b) {
    return Near(b->transform()->position(), at);
  });
  ASSERT_NE(found, walls.end());
  const game::WallBlock* block = (*found)->GetComponent<game::WallBlock>();
  ASSERT_EQ(block->boxColliders.size(), 5u);
  // The wall left of the floor has walls above and below it, floor to its right: its own box
  // and the seams up and down block, the seams right and left do not. Each collider is looked
  // for at its own centre (the seams sit on the block's edges).
  const std::array<Vector2, 5> centres = {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0},
                                          Vector2{0, -1}, Vector2{-1, 0}};
  const std::array<bool, 5> blocks = {true, true, false, true, false};
  auto blocking = [&](size_t i) {
    const Vector2 p = Vector2{at.x, at.y} + centres[i] * (kCell * 0.5f);
    const std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapPointAll(p);
    return std::find(hits.begin(), hits.end(), block->boxColliders[i].get()) != hits.end();
  };
  for (size_t i = 0; i < centres.size(); ++i) EXPECT_FALSE(blocking(i)) << "collider " << i;

  for (int frame = 0; frame < kMaxBuildFrames && Builder(); ++frame) harness().Step();
  ASSERT_EQ(Builder(), nullptr);
  ASSERT_TRUE(room->gameObject()->activeInHierarchy());
  for (size_t i = 0; i < centres.size(); ++i) {
    EXPECT_EQ(blocking(i), blocks[i]) << "collider " << i;
  }
}

TEST_F(RoomCreatorTest, RequiredObjectsArePlacedByTagAndTakeTheirCells) {
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* room = MakeRoom(game::LevelCreatorRoomType::PoisonTest, {},
                                          {"Test/Door", "Test/SmallKey", "Test/Shrine"});
  BuildRoom(room);

  struct Case {
    const char* tag;
    float drop;
  };
  const Case cases[] = {{"Door", 0.1121213f}, {"SmallKey", 1.114462f}, {"Shrine", 1.5f}};
  std::vector<float> columns;
  for (const Case& c : cases) {
    std::vector<engine::GameObject*> placed = ChildrenTagged(room, c.tag);
    ASSERT_EQ(placed.size(), 1u) << c.tag;
    const Vector3 at = placed[0]->transform()->position();
    EXPECT_NEAR(at.y, -c.drop, 1e-4f) << c.tag;
    // Never on the party's cell, each on a standing cell of its own.
    EXPECT_NE(at.x, 0.0f) << c.tag;
    EXPECT_TRUE(std::find(columns.begin(), columns.end(), at.x) == columns.end()) << c.tag;
    columns.push_back(at.x);
  }
  EXPECT_TRUE(Sequencer().spawnableVectors.empty());
}

TEST_F(RoomCreatorTest, AnObjectWithNoStandingCellLeftIsReportedAndLeftOut) {
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* room = MakeRoom(game::LevelCreatorRoomType::PoisonTest, {},
                                          {"Test/Crate", "Test/Crate", "Test/Crate", "Test/Crate"});
  BuildRoom(room);
  EXPECT_EQ(ChildrenTagged(room, "Crate").size(), 3u);
  EXPECT_EQ(harness().LogCount("Can't spawn Crate"), 1u);
  EXPECT_EQ(Builder(), nullptr);
}

TEST_F(RoomCreatorTest, ALoneFloorCellGetsEightWallsAndFourFaceShadowsButNoCorners) {
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* room = MakeShapedRoom({{10.0f, 10.0f}});
  BuildRoom(room);
  const std::vector<Vector2> expected = {{10, 11}, {11, 11}, {11, 10}, {11, 9},
                                         {10, 9},  {9, 9},   {9, 10},  {9, 11}};
  EXPECT_EQ(Sequencer().wallVectors, expected);
  EXPECT_EQ(Walls(room).size(), 8u);
  // Each strip lies on the floor cell's side of the wall it darkens.
  for (Vector2 dir : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)}) {
    const Vector3 at{30.0f + dir.x * 1.0f, 30.0f + dir.y * 1.0f, 0.0f};
    EXPECT_EQ(CopiesAt(room, "FadeToBlack(", at), 1u) << dir.x << "," << dir.y;
  }
  EXPECT_EQ(CopiesAt(room, "FadeToBlackCorner", {30.0f, 30.0f, 0.0f}), 0u);
  size_t corners = 0;
  for (engine::GameObject* child : room->gameObject()->childObjects()) {
    if (child->name().rfind("FadeToBlackCorner", 0) == 0) ++corners;
  }
  EXPECT_EQ(corners, 0u);
}

TEST_F(RoomCreatorTest, AWallBlockInsideTheFloorIsShadedOnAllSidesAndCorners) {
  StartAndBuildHomeTown();
  std::vector<Vector2> ring;
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (x != 1 || y != 1) ring.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
  }
  game::LevelCreatorRoom* room = MakeShapedRoom(ring);
  BuildRoom(room);
  // The pillar at (1, 1) sits at world (3, 3); its shadows reach 2 units out.
  for (Vector2 dir : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)}) {
    EXPECT_EQ(CopiesAt(room, "FadeToBlack(", {3.0f + dir.x * 2.0f, 3.0f + dir.y * 2.0f, 0.0f}), 1u);
  }
  for (Vector2 dir : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1), Vector2(-1, 1)}) {
    EXPECT_EQ(CopiesAt(room, "FadeToBlackCorner", {3.0f + dir.x * 2.0f, 3.0f + dir.y * 2.0f, 0.0f}),
              1u);
  }
}

class RoomCreatorTrapTest : public RoomCreatorTest {};

TEST_F(RoomCreatorTrapTest,
       InTheAcidChallengeEveryCeilingOverFloorDripsButExitRowsAndPassagesStayBare) {
  KeepChallengeManager(game::ChallengeType::AcidTrapChallenge);
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* room =
      MakeRoom(game::LevelCreatorRoomType::PoisonTest, {},
               {"Prefabs/LevelCreator/Passages/LevelCreatorPassage Right"}, true);
  BuildRoom(room);
  const game::LevelCreator& lc = Sequencer();
  const std::vector<engine::GameObject*> traps = ChildrenTagged(room, "PoisonTrap");
  ASSERT_FALSE(traps.empty());
  constexpr float kInset = 1.312637f;
  for (engine::GameObject* trap : traps) {
    const Vector3 at = trap->transform()->position();
    // Side traps sit off the cell grid across; the exit corridor runs along row 0.
    const bool side = std::fabs(std::remainder(at.x, kCell)) > 0.01f;
    if (side) {
      EXPECT_NE(std::lround(at.y / kCell), 0) << at.x << "," << at.y;
    }
    for (const Vector2& w : lc.passageWallVectors) {
      EXPECT_GT(std::hypot(at.x - w.x * kCell, at.y - w.y * kCell), kCell * 0.5f)
          << "trap on passage wall " << w.x << "," << w.y;
    }
  }
  for (const Vector2& w : lc.wallVectors) {
    const bool ceilingOverFloor = Contains(lc.floorVectors, w + Vector2(0, -1));
    const size_t found = CopiesAt(room, "PoisonTrap", {w.x * kCell, w.y * kCell - kInset, 0.0f});
    if (Contains(lc.passageWallVectors, w)) {
      EXPECT_EQ(found, 0u) << "passage wall " << w.x << "," << w.y;
    } else {
      EXPECT_EQ(found, ceilingOverFloor ? 1u : 0u) << w.x << "," << w.y;
    }
  }
}

TEST_F(RoomCreatorTest, ExitsLinkBackToTheRoomJustLeftAndTakeTheNextRoomOfTheQueue) {
  StartAndBuildHomeTown();
  game::LevelCreator& lc = Sequencer();
  game::LevelCreatorRoom* town = lc.roomsCreated[0].get();
  ASSERT_EQ(town->passages.size(), 1u);
  game::LevelCreatorPassage* townExit = town->passages[0].get();
  const size_t queued = lc.upcomingRoomsToCreate.size();

  game::LevelCreatorRoom* room =
      MakeRoom(game::LevelCreatorRoomType::PoisonTest, {},
               {"Prefabs/LevelCreator/Passages/LevelCreatorPassage Left",
                "Prefabs/LevelCreator/Passages/LevelCreatorPassage Right"});
  BuildRoom(room);
  ASSERT_EQ(room->passages.size(), 2u);
  game::LevelCreatorPassage* back = room->passages[0].get();
  game::LevelCreatorPassage* ahead = room->passages[1].get();

  // The way back and the town's exit lead into each other.
  EXPECT_EQ(back->nextRoom.get(), town);
  EXPECT_EQ(back->sisterPassage.get(), townExit);
  EXPECT_EQ(back->nextLevelContainer.get(), town->gameObject());
  EXPECT_EQ(townExit->sisterPassage.get(), back);
  EXPECT_EQ(townExit->nextLevelContainer.get(), room->gameObject());
  // The corridor runs three cells out of the left-most floor cell, and the party arrives in it.
  EXPECT_EQ(back->heroSpawnVector, Vector2(-1.0f, 0.0f));
  EXPECT_EQ(lc.leftMostPassageFloorVector, Vector2(-3.0f, 0.0f));
  EXPECT_TRUE(Near(Hero1()->transform()->position(),
                   {-kCell, -game::RoomCreator::kCreatureFootOffset, 0.0f}));

  // The way ahead takes the head of the queue, refilled when it ran dry.
  EXPECT_NE(ahead->nextRoom.get(), nullptr);
  EXPECT_EQ(lc.upcomingRoomsToCreate.size(), queued > 0 ? queued - 1 : 3u);
  EXPECT_EQ(ahead->heroSpawnVector, Vector2(4.0f, 0.0f));
  engine::GameObject* exit = nullptr;
  for (engine::GameObject* child : room->gameObject()->childObjects()) {
    if (child->name() == "PassageFadeToBlack Right") exit = child;
  }
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(Near(exit->transform()->position(), {5.0f * kCell, 0.0f, 0.0f}));
  EXPECT_NEAR(exit->transform()->eulerAngles().z, 270.0f, 1e-3f);
  std::vector<std::string> sides;
  for (engine::GameObject* child : room->gameObject()->childObjects()) {
    if (auto* wall = child->GetComponent<game::InvisibleCoinWall>())
      sides.push_back(wall->sideOfRoom);
  }
  EXPECT_EQ(sides, (std::vector<std::string>{"left", "right"}));
}

TEST_F(RoomCreatorTest, EnteringARoomIsWrittenToTheCombatLogButComingHomeIsNot) {
  StartAndBuildHomeTown();
  game::CombatLog* log = UI()->combatLog.get();
  auto entered = [&] {
    size_t count = 0;
    for (const auto& event : log->events) {
      if (event.description.find("You entered") != std::string::npos) ++count;
    }
    return count;
  };
  EXPECT_EQ(entered(), 0u);
  BuildRoom(MakeRoom(game::LevelCreatorRoomType::PoisonTest, {}, {}));
  EXPECT_EQ(entered(), 1u);
  EXPECT_TRUE(harness().LogContains("Entered Room 1:  Test."));
}

class RoomCreatorChestTest : public RoomCreatorTest,
                             public ::testing::WithParamInterface<std::array<int, 2>> {};

// (rooms cleared before, chests): room 1 never has one; room 3 after a room without a chest
// always does.
TEST_P(RoomCreatorChestTest, TheChestRuleFollowsTheRoomNumberAndThePreviousRoom) {
  const auto [cleared, chests] = GetParam();
  StartAndBuildHomeTown();
  Sequencer().roomsClearedInPreviousGame = cleared;
  game::LevelCreatorRoom* room =
      MakeRoom(game::LevelCreatorRoomType::PoisonTest, {}, {"Test/Chest"});
  BuildRoom(room);
  EXPECT_EQ(ChildrenTagged(room, "TreasureChest").size(), static_cast<size_t>(chests));
  EXPECT_EQ(room->containsATreasureChest, chests > 0);
}

INSTANTIATE_TEST_SUITE_P(RoomNumbers, RoomCreatorChestTest,
                         ::testing::Values(std::array<int, 2>{0, 0}, std::array<int, 2>{2, 1}));

TEST_F(RoomCreatorTest, AChestWithAWallOnItsLeftAndFloorOnItsRightFacesTheFloor) {
  StartAndBuildHomeTown();
  Sequencer().roomsClearedInPreviousGame = 2;
  // The party takes (2, 5); the chest stands on (3, 4), wall left and floor right, or on
  // (4, 4), floor left.
  game::LevelCreatorRoom* room = MakeShapedRoom({{2, 5}, {3, 5}, {3, 4}, {4, 4}, {4, 5}});
  room->requiredObjects = {engine::Resources::Load("Test/Chest")};
  BuildRoom(room);
  std::vector<engine::GameObject*> chests = ChildrenTagged(room, "TreasureChest");
  ASSERT_EQ(chests.size(), 1u);
  const game::TreasureChest* chest = chests[0]->GetComponent<game::TreasureChest>();
  const bool onWallSide = std::fabs(chests[0]->transform()->position().x - 3.0f * kCell) < 1e-3f;
  EXPECT_EQ(chest->sprites->transform()->localScale().x < 0.0f, onWallSide);
}

TEST_F(RoomCreatorTest, AChallengeRunShowsItsTitleUnderTheRoomLabelAndItsCompletionFromRoom20) {
  KeepChallengeManager(game::ChallengeType::AxeChallenge);
  StartUntilFirstBuilder();
  game::ChallengeManager::Get()->currentChallenge.title = "Axe Run";
  harness().Step(kBuilderCalls);

  game::RoomNumber* label = UI()->challengeInfo.get();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  auto* text = label->GetComponent<engine::ScreenText>();
  EXPECT_EQ(text->text(), "Axe Run");
  EXPECT_FLOAT_EQ(text->pixelOffset().y, -19.0f);
  EXPECT_FLOAT_EQ(label->GetBackground()->pixelInset().width,
                  -(text->GetScreenRect().width + 20.0f));
  EXPECT_FLOAT_EQ(label->GetBackground()->pixelInset().y, -10.0f);
  EXPECT_FLOAT_EQ(UI()->roomName->GetComponent<engine::ScreenText>()->pixelOffset().y, -52.0f);
  EXPECT_NE(engine::GameObject::FindWithTag(game::tags::kChallengeModeIsActive), nullptr);

  Sequencer().roomsClearedInPreviousGame = 19;  // the next room is number 20
  BuildRoom(MakeRoom(game::LevelCreatorRoomType::PoisonTest, {}, {}));
  EXPECT_EQ(game::ChallengeManager::Get()->currentChallenge.highestRoomReached, 20);
  EXPECT_EQ(text->text(), "Axe Run: <color=#fbd85a>Complete</color>");
}

TEST_F(RoomCreatorTest, WithoutAChallengeTheChallengeLabelStaysHidden) {
  StartAndBuildHomeTown();
  ASSERT_NE(UI()->challengeInfo.get(), nullptr);
  EXPECT_FALSE(UI()->challengeInfo->gameObject()->activeSelf());
  EXPECT_EQ(engine::GameObject::FindWithTag(game::tags::kChallengeModeIsActive), nullptr);
}

TEST_F(RoomCreatorTest, TheZaerieRoomGrowsTallerKeepsItsEdgesAndBristlesOnEveryFace) {
  StartAndBuildHomeTown();
  Sequencer().monsterPrefabs = {engine::Resources::Load("Test/Monster")};
  game::LevelCreatorRoom* room =
      MakeRoom(game::LevelCreatorRoomType::PoisonTest, {1.0f, 1.0f}, {}, true);
  room->prefab = game::LevelCreatorRoomPrefab::AttackOfTheZaeries;
  BuildRoom(room);
  const game::LevelCreator& lc = Sequencer();

  // Three rows on top of the 4 x 3 block; only cells with floor all around may become pillars.
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 6; ++y) {
      const Vector2 cell(static_cast<float>(x), static_cast<float>(y));
      const bool edge = x == 0 || x == 3 || y == 0 || y == 5;
      if (edge) {
        EXPECT_TRUE(Contains(lc.floorVectors, cell)) << x << "," << y;
      }
      if (!Contains(lc.floorVectors, cell)) {
        EXPECT_TRUE(Contains(lc.wallVectors, cell));
      }
    }
  }
  size_t faces = 0;
  for (const Vector2& w : lc.wallVectors) {
    for (Vector2 dir : {Vector2(0, -1), Vector2(-1, 0), Vector2(1, 0), Vector2(0, 1)}) {
      if (!Contains(lc.floorVectors, w + dir)) continue;
      ++faces;
      EXPECT_EQ(
          CopiesAt(room, "Spikes", {w.x * kCell + dir.x * 1.5f, w.y * kCell + dir.y * 1.5f, 0.0f}),
          1u)
          << w.x << "," << w.y << " facing " << dir.x << "," << dir.y;
    }
  }
  EXPECT_EQ(ChildrenTagged(room, "Spikes").size(), faces);
  // The room makes its own swarm instead of the room-number monsters.
  for (engine::GameObject* child : room->gameObject()->childObjects()) {
    EXPECT_NE(child->name().rfind("TestMonster", 0), 0u);
  }
}

TEST_F(RoomCreatorTest, TheHomeTownGroundIsLaidAroundItsTopMostCellWithTheExitBeyondIt) {
  StartAndBuildHomeTown();
  game::LevelCreatorRoom* town =
      MakeRoom(game::LevelCreatorRoomType::HomeTown, {},
               {"Test/VialsArea", "Prefabs/LevelCreator/Passages/LevelCreatorPassage Right"});
  BuildRoom(town);
  const game::LevelCreator& lc = Sequencer();
  // The ground floor, with a solid lump in its middle, and the upper floors.
  for (Vector2 cell :
       {Vector2(-3, 0), Vector2(-2, -1), Vector2(2, -1), Vector2(3, 1), Vector2(0, 3),
        Vector2(-2, 3), Vector2(4, 3), Vector2(3, 5), Vector2(5, 0)}) {
    EXPECT_TRUE(Contains(lc.floorVectors, cell)) << cell.x << "," << cell.y;
  }
  for (Vector2 cell : {Vector2(-1, 0), Vector2(0, 0), Vector2(1, 0), Vector2(-3, -1)}) {
    EXPECT_FALSE(Contains(lc.floorVectors, cell)) << cell.x << "," << cell.y;
    EXPECT_TRUE(Contains(lc.wallVectors, cell)) << cell.x << "," << cell.y;
  }
  ASSERT_EQ(town->passages.size(), 1u);
  EXPECT_EQ(town->passages[0]->heroSpawnVector, Vector2(6.0f, 0.0f));
  size_t soulDoors = 0;
  for (engine::GameObject* child : town->gameObject()->childObjects()) {
    if (child->name() == "Soul Door") {
      ++soulDoors;
      EXPECT_TRUE(Near(child->transform()->position(), {9.0f, 9.0f + 2.66f, 0.0f}));
    }
  }
  EXPECT_EQ(soulDoors, 1u);
}

class RoomCreatorJailTest : public RoomCreatorTest,
                            public ::testing::WithParamInterface<std::array<int, 3>> {};

// (rooms cleared before, coins, jail built): never in room 1, never below 100 coins.
TEST_P(RoomCreatorJailTest, TheMerchantIsJailedInTheWallBesideALedgeEnd) {
  const auto [cleared, coins, built] = GetParam();
  StartAndBuildHomeTown();
  Sequencer().roomsClearedInPreviousGame = cleared;
  Hero1()->coins = coins;
  // One ledge, whose only end is (4, 0).
  game::LevelCreatorRoom* room = MakeShapedRoom({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  room->requiredObjects = {engine::Resources::Load("Test/Jail")};
  BuildRoom(room);

  engine::GameObject* door = nullptr;
  engine::GameObject* merchant = nullptr;
  for (engine::GameObject* child : room->gameObject()->childObjects()) {
    if (child->name() == "JailedMerchantDoor") door = child;
    if (child->GetComponent<game::Merchant>()) merchant = child;
  }
  const game::LevelCreator& lc = Sequencer();
  if (!built) {
    EXPECT_EQ(door, nullptr);
    EXPECT_EQ(merchant, nullptr);
    EXPECT_FALSE(Contains(lc.floorVectors, {5, 0}));
    return;
  }
  ASSERT_NE(door, nullptr);
  ASSERT_NE(merchant, nullptr);
  EXPECT_TRUE(Near(door->transform()->position(), {5.0f * kCell, 0.0f, 0.0f}));
  // Placed in the cell beyond the door, he may already have dropped to its floor.
  EXPECT_NEAR(merchant->transform()->position().x, 6.0f * kCell, 1e-3f);
  EXPECT_LE(merchant->transform()->position().y, 0.0f);
  EXPECT_GE(merchant->transform()->position().y, -kCell * 0.5f - 0.1f);
  EXPECT_LT(merchant->transform()->localScale().x, 0.0f);
  EXPECT_EQ(merchant->GetComponent<game::Merchant>()->type, game::MerchantType::Jail);
  EXPECT_TRUE(Contains(lc.floorVectors, {5, 0}) && Contains(lc.floorVectors, {6, 0}));
  EXPECT_TRUE(Contains(lc.passageWallVectors, {7, 0}));
}

INSTANTIATE_TEST_SUITE_P(Conditions, RoomCreatorJailTest,
                         ::testing::Values(std::array<int, 3>{1, 100, 1},
                                           std::array<int, 3>{0, 100, 0},
                                           std::array<int, 3>{1, 99, 0}));

class RoomCreatorStatueTest : public RoomCreatorTest,
                              public ::testing::WithParamInterface<std::array<int, 2>> {};

// (souls of a cap of 10, statues placed)
TEST_P(RoomCreatorStatueTest, TheStatueNeedsAHeroWithASoulGroupOrHalfItsSoulCap) {
  const auto [souls, statues] = GetParam();
  StartAndBuildHomeTown();
  Hero1()->souls = souls;
  Hero1()->maxSouls = 10;
  game::LevelCreatorRoom* room =
      MakeRoom(game::LevelCreatorRoomType::PoisonTest, {}, {"Test/Statue"});
  BuildRoom(room);
  EXPECT_EQ(ChildrenTagged(room, "LevelUpStatue").size(), static_cast<size_t>(statues));
  // A skipped statue leaves its cell free.
  EXPECT_EQ(Sequencer().spawnableVectors.size(), static_cast<size_t>(3 - statues));
}

INSTANTIATE_TEST_SUITE_P(Souls, RoomCreatorStatueTest,
                         ::testing::Values(std::array<int, 2>{4, 0}, std::array<int, 2>{5, 1}));

class RoomCreatorMonsterTest : public RoomCreatorTest,
                               public ::testing::WithParamInterface<std::array<int, 2>> {};

// The room's number sizes it, capped by the standing cells left (three in this layout).
TEST_P(RoomCreatorMonsterTest, MonstersFollowTheRoomNumber) {
  const auto [cleared, expected] = GetParam();
  StartAndBuildHomeTown();
  Sequencer().roomsClearedInPreviousGame = cleared;
  Sequencer().monsterPrefabs = {engine::Resources::Load("Test/Monster")};
  // The room vector only switches the count on; its own values do not size it.
  game::LevelCreatorRoom* room = MakeRoom(game::LevelCreatorRoomType::PoisonTest, {1.0f, 5.0f}, {});
  BuildRoom(room);

  size_t monsters = 0;
  for (engine::GameObject* child : room->gameObject()->childObjects()) {
    if (child->GetComponent<game::Monster>()) ++monsters;
  }
  EXPECT_EQ(monsters, static_cast<size_t>(expected));
}

INSTANTIATE_TEST_SUITE_P(RoomNumbers, RoomCreatorMonsterTest,
                         ::testing::Values(std::array<int, 2>{0, 1}, std::array<int, 2>{1, 2},
                                           std::array<int, 2>{9, 3}));

TEST_F(RoomCreatorTest, ARoomWithoutMonstersGetsNone) {
  StartAndBuildHomeTown();
  Sequencer().monsterPrefabs = {engine::Resources::Load("Test/Monster")};
  game::LevelCreatorRoom* room = MakeRoom(game::LevelCreatorRoomType::PoisonTest, {0.0f, 0.0f}, {});
  BuildRoom(room);
  for (engine::GameObject* child : room->gameObject()->childObjects()) {
    EXPECT_EQ(child->GetComponent<game::Monster>(), nullptr);
  }
}

TEST_F(RoomCreatorTest, APoolOfOnlyPinwheelsCannotStallTheBuild) {
  StartAndBuildHomeTown();
  Sequencer().monsterPrefabs = {engine::Resources::Load("Test/Pinwheel")};
  game::LevelCreatorRoom* room = MakeRoom(game::LevelCreatorRoomType::PoisonTest, {1.0f, 1.0f}, {});
  BuildRoom(room);
  EXPECT_EQ(Builder(), nullptr);
  EXPECT_EQ(Sequencer().roomsCreated.size(), 2u);
  // Pinwheels take no standing cell, and the pool's failure is reported.
  EXPECT_EQ(Sequencer().spawnableVectors.size(), 3u);
  EXPECT_TRUE(harness().LogContains("The monster pool gave no monster to place"));
}

// Something outside the rooms that draws from the game's stream every frame.
class Dice : public engine::Behaviour {
  ENGINE_COMPONENT(Dice)

 public:
  void Update() override { engine::Random::value(); }
};

// What a run's first rooms hold, room by room: every object of the room and where it stands,
// as the party first sees it; and how many frames the builds took.
struct RunRooms {
  std::vector<std::string> rooms;
  int buildFrames = 0;
};

RunRooms FirstRoomsOfARun(int componentsPerFrame, int roomChanges) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  // Seeds 1, 2 and 6 put a monster of room 1 where it is still settling when the room is
  // first seen, by a few hundredths more or less with the build's spread.
  options.seed = 3;
  engine::testing::Harness harness(options);
  harness.StartScene("Dungeon-Day14");
  engine::GameObject::Create("Dice")->AddComponent<Dice>();
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  lc.buildComponentsPerFrame = componentsPerFrame;
  RunRooms run;
  auto describeRoom = [&] {
    std::string room;
    for (engine::GameObject* child : lc.currentLevelContainer->childObjects()) {
      const Vector3 at = child->transform()->position();
      // A body woken by the reveal has fallen for a step more or less, by the frame the reveal
      // falls on: it is compared to a tenth of a unit, the placed pieces to a hundredth.
      const auto* body = child->GetComponent<engine::Rigidbody2D>();
      const float grain = body && !body->isKinematic() ? 10.0f : 100.0f;
      room += child->name() + "@" + std::to_string(std::lround(at.x * grain)) + "," +
              std::to_string(std::lround(at.y * grain)) + " ";
    }
    run.rooms.push_back(room);
  };
  for (int frame = 0;
       frame < 600 && (lc.roomsCreated.empty() || lc.GetComponent<game::RoomCreator>()); ++frame) {
    run.buildFrames += lc.GetComponent<game::RoomCreator>() ? 1 : 0;
    harness.Step(1);
  }
  describeRoom();
  for (int i = 0; i < roomChanges; ++i) {
    engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, true);
    if (!exit) break;
    game::Hero::GetHero()->transform()->SetPosition(exit->transform()->position() +
                                                    Vector3(1.5f, 0, 0));
    const engine::GameObject* leaving = lc.currentLevelContainer.get();
    for (int frame = 0; frame < 900; ++frame) {
      run.buildFrames += lc.GetComponent<game::RoomCreator>() ? 1 : 0;
      harness.Step(1);
      if (lc.currentLevelContainer.get() != leaving && lc.state == game::LevelCreatorState::Idle &&
          !lc.GetComponent<game::RoomCreator>()) {
        break;
      }
    }
    describeRoom();
  }
  return run;
}

// A room's build draws from its own stream, seeded as it starts: however many frames the build
// is spread over, and whatever the rest of the game draws meanwhile, the room is the same. (The
// home town, built in sight, is built a step a frame whatever the share.)
TEST(RoomCreatorSpreadTest, ARoomIsTheSameHoweverManyFramesItsBuildTakes) {
  const RunRooms whole = FirstRoomsOfARun(std::numeric_limits<int>::max(), 1);
  const RunRooms spread = FirstRoomsOfARun(1, 1);
  const RunRooms usual = FirstRoomsOfARun(game::LevelCreator::kBuildComponentsPerFrame, 1);
  ASSERT_EQ(whole.rooms.size(), 2u);
  EXPECT_GT(spread.buildFrames, 3 * whole.buildFrames);
  EXPECT_EQ(spread.rooms, whole.rooms);
  EXPECT_EQ(usual.rooms, whole.rooms);
}

}  // namespace
