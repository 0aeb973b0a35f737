#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The burst of a prototype fireball: gone after a second.
class FireballExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(FireballExplosion)

 public:
  static constexpr float kLifeSeconds = 1.0f;

  void Start() override;
};

}  // namespace game
