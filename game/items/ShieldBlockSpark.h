#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The spark a blocked blow leaves on the shield; gone 0.3 s after its first frame.
class ShieldBlockSpark : public engine::Behaviour {
  ENGINE_COMPONENT(ShieldBlockSpark)

 public:
  static constexpr float kLifeSeconds = 0.3f;

  // Called by name.
  void DestroySpark();

  void Start() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
