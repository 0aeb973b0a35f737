// The run's pool of hand-made room sequences holds every sequence the game's story and bosses
// are reached through, each with rooms the room builder can build.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class RoomSequencePoolTest : public gametest::GameSceneTest {};

TEST_F(RoomSequencePoolTest, EverySequenceOfTheRunIsInThePoolWithRoomsToBuild) {
  StartGameScene();
  const game::LevelCreator* lc = game::LevelCreator::GetLevelCreator();
  ASSERT_NE(lc, nullptr);
  std::vector<std::string> names;
  for (const auto& sequence : lc->roomSequences) {
    ASSERT_TRUE(sequence);
    names.push_back(sequence->gameObject()->name());
    SCOPED_TRACE(names.back());
    EXPECT_FALSE(sequence->rooms.empty());
    for (const auto& room : sequence->rooms) EXPECT_TRUE(room) << "a room that loads nothing";
  }
  const char* expected[] = {
      "SSSRoomSequence",   "ZaerieRoomSequence",       "TimeFluxRoomSequence",
      "HydraRoomSequence", "DidorRoomSequence",        "CTFRoomSequence",
      "VialsRoomSequence", "TreasureShopRoomSequence", "KidnappingRoomSequence"};
  for (const char* name : expected) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
}

}  // namespace
