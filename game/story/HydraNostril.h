#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Puffs from a hydra's nostril: its emitter switches on and off every second.
class HydraNostril : public engine::Behaviour {
  ENGINE_COMPONENT(HydraNostril)

 public:
  static constexpr float kToggleSeconds = 1.0f;

  void Start() override;
  void ToggleParticles();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
