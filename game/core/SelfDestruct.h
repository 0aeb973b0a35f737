#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// An effect that removes itself when told to by name, or when switched off.
class SelfDestruct : public engine::Behaviour {
  ENGINE_COMPONENT(SelfDestruct)

 public:
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  // Called by name.
  void SelfDestructThis();
};

}  // namespace game
