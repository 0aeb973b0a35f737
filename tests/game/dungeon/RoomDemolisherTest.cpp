#include "game/dungeon/RoomDemolisher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::RoomDemolisher;

// What each piece of a built room is made of.
struct PieceShape {
  // Objects under the piece's own (decorations on a wall).
  int children = 1;
  // Drawn and solid: a sprite and a collider on every object of the piece.
  bool furnished = false;
};

// A piece's cost: an object and each of its components, the transform included.
size_t CostOf(const PieceShape& shape) {
  const size_t perObject = shape.furnished ? 4 : 2;
  return perObject * static_cast<size_t>(1 + shape.children);
}

// Pieces enough for three frames' worth of a room of bare walls with moss on them (chosen).
constexpr int kPieces = static_cast<int>(RoomDemolisher::kCostPerFrame) * 3 / 4;

class RoomDemolisherTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    lc_ = game::LevelCreator::GetLevelCreator();
    ASSERT_NE(lc_, nullptr);
  }

  game::LevelCreatorRoom* BuiltRoom(const std::string& name, const PieceShape& shape = {},
                                    int pieces = kPieces) {
    engine::GameObject* container = engine::GameObject::Create(name, lc_->gameObject());
    auto* room = container->AddComponent<game::LevelCreatorRoom>();
    room->roomName = name;
    auto furnish = [&](engine::GameObject* go) {
      if (!shape.furnished) return;
      go->AddComponent<engine::SpriteRenderer>();
      go->AddComponent<engine::BoxCollider2D>();
    };
    for (int i = 0; i < pieces; ++i) {
      engine::GameObject* wall = engine::GameObject::Create("Wall", container);
      furnish(wall);
      for (int k = 0; k < shape.children; ++k) furnish(engine::GameObject::Create("Moss", wall));
    }
    // Kept rooms are switched off while the party is elsewhere.
    container->SetActive(false);
    lc_->roomsCreated.emplace_back(room);
    return room;
  }

  // The town is room 0; five more rooms make the first one due.
  std::vector<game::LevelCreatorRoom*> RoomsUpToTheFirstDue(const PieceShape& shape = {},
                                                            int pieces = kPieces) {
    std::vector<game::LevelCreatorRoom*> rooms;
    for (int i = 0; i < 6; ++i)
      rooms.push_back(BuiltRoom("Room" + std::to_string(i), shape, pieces));
    return rooms;
  }

  game::LevelCreator* lc_ = nullptr;
};

TEST_F(RoomDemolisherTest, AnEmptiedRoomIsTakenApartOverAFewFramesOldestFirst) {
  std::vector<game::LevelCreatorRoom*> rooms = RoomsUpToTheFirstDue();
  lc_->EmptyAnOldRoomIfNeeded();
  rooms.push_back(BuiltRoom("Room6"));
  lc_->EmptyAnOldRoomIfNeeded();

  // Both are out of reach at once, and their pieces go at the end of the frames to come.
  engine::Transform* first = rooms[1]->transform();
  engine::Transform* second = rooms[2]->transform();
  EXPECT_TRUE(rooms[1]->hasBeenEmptied);
  EXPECT_TRUE(rooms[2]->hasBeenEmptied);
  const size_t pieceCost = CostOf(PieceShape{});
  int frames = 0;
  int before = 2 * kPieces;
  while ((first->childCount() > 0 || second->childCount() > 0) && frames < 20) {
    const size_t waiting = first->childCount() > 0 && second->childCount() > 0 ? 2 : 1;
    harness().Step(1);
    ++frames;
    const int left = first->childCount() + second->childCount();
    // Never more than a frame's worth for each room waiting, and the older room always
    // empties first.
    const auto taken = static_cast<size_t>(before - left);
    EXPECT_LT((taken - 1) * pieceCost, waiting * RoomDemolisher::kCostPerFrame)
        << "frame " << frames;
    if (second->childCount() < kPieces) {
      EXPECT_EQ(first->childCount(), 0) << "frame " << frames;
    }
    before = left;
  }
  EXPECT_EQ(first->childCount(), 0);
  EXPECT_EQ(second->childCount(), 0);
  // Both waiting, the pace is a frame's worth for each: the two rooms' six frames' worth go
  // in three or four frames.
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 4);
  // The rooms themselves stay, for the passages that lead to them.
  EXPECT_EQ(rooms[1]->gameObject()->name(), "Room1");
  for (size_t i = 3; i < rooms.size(); ++i) {
    EXPECT_EQ(rooms[i]->transform()->childCount(), kPieces) << "room " << i;
  }
  auto* demolisher = lc_->GetComponent<RoomDemolisher>();
  ASSERT_NE(demolisher, nullptr);
  EXPECT_EQ(demolisher->piecesLeft(), 0u);
  EXPECT_FALSE(demolisher->enabled());
}

// A room goes at the pace of what its pieces hold, not of how many they are: a frame takes
// apart what it can afford, and a room of costly pieces takes longer.
TEST_F(RoomDemolisherTest, ARoomGoesAtThePaceOfWhatItsPiecesCost) {
  struct Case {
    const char* name;
    PieceShape shape;
    int pieces;
  };
  const int budget = static_cast<int>(RoomDemolisher::kCostPerFrame);
  const Case cases[] = {
      {"bare walls", {0, false}, budget * 2},
      {"walls with moss", {1, false}, budget},
      {"furnished walls with moss", {1, true}, budget / 2},
      {"furnished walls with much moss", {9, true}, budget / 8},
  };
  const size_t roomsAtStart = lc_->roomsCreated.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<game::LevelCreatorRoom*> rooms = RoomsUpToTheFirstDue(c.shape, c.pieces);
    EXPECT_EQ(RoomDemolisher::CostOf(*rooms[1]->transform()->GetChild(0)->gameObject()),
              CostOf(c.shape));
    lc_->EmptyAnOldRoomIfNeeded();
    engine::Transform* room = rooms[1]->transform();
    const size_t cost = CostOf(c.shape);
    // Each frame takes pieces until it has spent its share, the last one perhaps over it.
    const auto perFrame = static_cast<int>((RoomDemolisher::kCostPerFrame + cost - 1) / cost);
    int frames = 0;
    while (room->childCount() > 0 && frames < 100) {
      const int before = room->childCount();
      harness().Step(1);
      ++frames;
      EXPECT_EQ(before - room->childCount(), std::min(before, perFrame)) << "frame " << frames;
    }
    EXPECT_EQ(room->childCount(), 0);
    EXPECT_EQ(frames, (c.pieces + perFrame - 1) / perFrame);
    for (game::LevelCreatorRoom* r : rooms) {
      engine::Object::Destroy(r->gameObject());
    }
    lc_->roomsCreated.resize(roomsAtStart);
    harness().Step(1);
  }
}

}  // namespace
