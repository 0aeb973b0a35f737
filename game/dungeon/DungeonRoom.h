#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

// The older plain room record, from before rooms were generated.
class DungeonRoom {
 public:
  std::vector<engine::Vector2> floorVectors;
  bool placeTraps = false;
  bool placeDoors = false;
  bool placeMonsters = false;
  engine::Vector2 heroVector;
  std::vector<engine::Ref<engine::GameObject>> requiredObjects;

  engine::Vector2 AddVector(int x, int y);
  // A flat 6 x 2 block with the hero at its first cell.
  static DungeonRoom CreateTutorialRoom();
};

}  // namespace game
