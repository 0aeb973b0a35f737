#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/PooledObjectType.h"

namespace game {

class PoolManager;

// Marks an instance the pool manager made, and which of its idle lists it goes back to.
class PooledObject : public engine::Behaviour {
  ENGINE_COMPONENT(PooledObject)

 public:
  engine::Ref<PoolManager> poolManager;
  PooledObjectType type = PooledObjectType::Null;

  // Lists the instance as idle with its owner and deactivates it.
  void AddToPool();
};

}  // namespace game
