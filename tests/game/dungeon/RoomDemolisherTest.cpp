#include "game/dungeon/RoomDemolisher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// Pieces of a built room, each a wall with a decoration on it: two objects a piece (chosen: a
// room three frames' worth of objects big).
constexpr int kPieces = static_cast<int>(game::RoomDemolisher::kObjectsPerFrame) * 3 / 2;

class RoomDemolisherTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    lc_ = game::LevelCreator::GetLevelCreator();
    ASSERT_NE(lc_, nullptr);
  }

  game::LevelCreatorRoom* BuiltRoom(const std::string& name) {
    engine::GameObject* container = engine::GameObject::Create(name, lc_->gameObject());
    auto* room = container->AddComponent<game::LevelCreatorRoom>();
    room->roomName = name;
    for (int i = 0; i < kPieces; ++i) {
      engine::GameObject* wall = engine::GameObject::Create("Wall", container);
      engine::GameObject::Create("Moss", wall);
    }
    // Kept rooms are switched off while the party is elsewhere.
    container->SetActive(false);
    lc_->roomsCreated.emplace_back(room);
    return room;
  }

  game::LevelCreator* lc_ = nullptr;
};

TEST_F(RoomDemolisherTest, AnEmptiedRoomIsTakenApartOverAFewFramesOldestFirst) {
  // The town is room 0; five more rooms make the first one due, six the second.
  std::vector<game::LevelCreatorRoom*> rooms;
  for (int i = 0; i < 6; ++i) rooms.push_back(BuiltRoom("Room" + std::to_string(i)));
  lc_->EmptyAnOldRoomIfNeeded();
  rooms.push_back(BuiltRoom("Room6"));
  lc_->EmptyAnOldRoomIfNeeded();

  // Both are out of reach at once, and their pieces go at the end of the frames to come.
  engine::Transform* first = rooms[1]->transform();
  engine::Transform* second = rooms[2]->transform();
  EXPECT_TRUE(rooms[1]->hasBeenEmptied);
  EXPECT_TRUE(rooms[2]->hasBeenEmptied);
  int frames = 0;
  std::vector<int> left;
  while ((first->childCount() > 0 || second->childCount() > 0) && frames < 20) {
    harness().Step(1);
    ++frames;
    left.push_back(first->childCount() + second->childCount());
    // Never more than a frame's worth, and the older room always empties first.
    const int taken = (frames == 1 ? 2 * kPieces : left[left.size() - 2]) - left.back();
    EXPECT_LE(2 * taken, static_cast<int>(game::RoomDemolisher::kObjectsPerFrame) + 2);
    if (second->childCount() < kPieces) {
      EXPECT_EQ(first->childCount(), 0);
    }
  }
  EXPECT_EQ(first->childCount(), 0);
  EXPECT_EQ(second->childCount(), 0);
  EXPECT_GE(frames, 6);
  // The rooms themselves stay, for the passages that lead to them.
  EXPECT_EQ(rooms[1]->gameObject()->name(), "Room1");
  for (size_t i = 3; i < rooms.size(); ++i) {
    EXPECT_EQ(rooms[i]->transform()->childCount(), kPieces) << "room " << i;
  }
  auto* demolisher = lc_->GetComponent<game::RoomDemolisher>();
  ASSERT_NE(demolisher, nullptr);
  EXPECT_EQ(demolisher->piecesLeft(), 0u);
  EXPECT_FALSE(demolisher->enabled());
}

}  // namespace
