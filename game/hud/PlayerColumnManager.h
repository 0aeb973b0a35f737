#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;
class PlayerColumn;

// The co-op player columns, where players pick their colours.
class PlayerColumnManager : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerColumnManager)

 public:
  engine::Ref<Hero> hero;
  std::vector<engine::Ref<PlayerColumn>> columns;
  // The parent of the columns.
  engine::Ref<engine::GameObject> container;
};

}  // namespace game
