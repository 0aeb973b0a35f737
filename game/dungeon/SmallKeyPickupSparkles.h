#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Hero;

// The glint left where a key was taken.
class SmallKeyPickupSparkles : public engine::Behaviour {
  ENGINE_COMPONENT(SmallKeyPickupSparkles)

 public:
  static constexpr float kLifetime = 1.2f;

  void Init(Hero* hero);
  // Called by name.
  void DestroyThis();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
