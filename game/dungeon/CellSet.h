#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/math/Vector2.h"

namespace game {

// Grid cells (whole-numbered x and y) for the room builder's "is this cell floor / wall"
// questions. The builder keeps its cells in ordered lists, whose order decides what is made
// and in which order; a walk of a list per question made the wall, shadow and trap passes
// grow with the square of the room's size.
class CellSet {
 public:
  CellSet() = default;
  explicit CellSet(const std::vector<engine::Vector2>& cells) {
    keys_.reserve(cells.size());
    for (const engine::Vector2& cell : cells) Add(cell);
  }

  // False when the cell was already in the set.
  bool Add(engine::Vector2 cell) { return keys_.insert(Key(cell)).second; }
  bool Contains(engine::Vector2 cell) const { return keys_.count(Key(cell)) != 0; }
  void Clear() { keys_.clear(); }

 private:
  static uint64_t Key(engine::Vector2 cell) {
    const auto x = static_cast<uint32_t>(static_cast<int32_t>(std::lround(cell.x)));
    const auto y = static_cast<uint32_t>(static_cast<int32_t>(std::lround(cell.y)));
    return (static_cast<uint64_t>(x) << 32) | y;
  }

  std::unordered_set<uint64_t> keys_;
};

// Look-ups over the sequencer's four wall-layout lists, for laying out a whole room's walls.
struct WallLayoutCells {
  WallLayoutCells(const std::vector<engine::Vector2>& floorCells,
                  const std::vector<engine::Vector2>& wallCells,
                  const std::vector<engine::Vector2>& passageFloorCells,
                  const std::vector<engine::Vector2>& passageWallCells)
      : floor(floorCells),
        walls(wallCells),
        passageFloor(passageFloorCells),
        passageWalls(passageWallCells) {}

  CellSet floor;
  CellSet walls;
  CellSet passageFloor;
  CellSet passageWalls;
};

}  // namespace game
