#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/input/LocalCoopSetupInputType.h"

namespace game {

// The player behind one hero: the number that ties the hero to its input type, its button
// names and its bindings file, and the name shown over it in co-op.
class Player {
 public:
  // From 1; hero 1's comes with the scene, co-op heroes get theirs at start-up.
  int number = 1;
  LocalCoopSetupInputType gamepadInputType = LocalCoopSetupInputType::Keyboard;
  std::string inputDriver;
  std::string displayName;
  // Where the co-op name label sits, with and without a melee weapon in hand.
  engine::Ref<engine::GameObject> indicatorPoint;
  engine::Ref<engine::GameObject> indicatorPointNonMelee;
};

}  // namespace game
