/*
 * Collects a room's floor cells as float vectors, in the order they are added. The tutorial room
 * is filled row by row, so (0, 0) comes first and (5, 1) last.
 */
#include "game/dungeon/DungeonRoom.h"

namespace game {
namespace {

constexpr int kTutorialWidth = 6;
constexpr int kTutorialHeight = 2;

}  // namespace

engine::Vector2 DungeonRoom::AddVector(int x, int y) {
  floorVectors.emplace_back(static_cast<float>(x), static_cast<float>(y));
  return floorVectors.back();
}

DungeonRoom DungeonRoom::CreateTutorialRoom() {
  DungeonRoom room;
  for (int y = 0; y < kTutorialHeight; ++y) {
    for (int x = 0; x < kTutorialWidth; ++x) room.AddVector(x, y);
  }
  room.heroVector = engine::Vector2(0.0f, 0.0f);
  return room;
}

}  // namespace game
