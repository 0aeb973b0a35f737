#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class Hero;

// The finale room's waves of monsters.
class FinaleManager : public engine::Behaviour {
  ENGINE_COMPONENT(FinaleManager)

 public:
  engine::Ref<Hero> hero;
  // Cells, not world positions, in the order the waves use them.
  std::vector<engine::Vector2> monsterSpawnPoints;
};

}  // namespace game
