#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The head at the end of a hydra's neck.
class HydraHead : public engine::Behaviour {
  ENGINE_COMPONENT(HydraHead)

 public:
  // The object at its nose.
  engine::Ref<engine::GameObject> nosePoint;
};

}  // namespace game
