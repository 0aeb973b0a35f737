#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A developer's coin fountain: one 1-coin a second at its own position.
class DevCoinSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(DevCoinSpawner)

 public:
  static constexpr float kInterval = 1.0f;

  // Called by name.
  void SpawnCoin();

  void Start() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
