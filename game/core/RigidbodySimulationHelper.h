#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// Takes a body that has come to rest out of the physics while nobody can see it, and puts it
// back when it comes into view: a busy room's settled debris costs nothing off screen.
class RigidbodySimulationHelper : public engine::Behaviour {
  ENGINE_COMPONENT(RigidbodySimulationHelper)

 public:
  engine::Ref<engine::Rigidbody2D> theRigidbody;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace game
