#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// Idle lists of the pooled pickups, souls, floating texts and explosions.
class PoolManager : public engine::Behaviour {
  ENGINE_COMPONENT(PoolManager)

 public:
  engine::Ref<Hero> hero;
};

}  // namespace game
