#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A passing effect object that removes itself 3 s after its first frame.
class ConductorGhost : public engine::Behaviour {
  ENGINE_COMPONENT(ConductorGhost)

 public:
  static constexpr float kLifeSeconds = 3.0f;

  // Called by name.
  void DestroyThis();

  void Start() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
