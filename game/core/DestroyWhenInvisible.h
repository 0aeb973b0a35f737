#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes loose debris once it has left every camera's view.
class DestroyWhenInvisible : public engine::Behaviour {
  ENGINE_COMPONENT(DestroyWhenInvisible)

 public:
  void OnBecameInvisible() override;
};

}  // namespace game
