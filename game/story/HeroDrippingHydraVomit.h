#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Acid dripping off a hero or a monster for a while after a glob or the pool got him.
class HeroDrippingHydraVomit : public engine::Behaviour {
  ENGINE_COMPONENT(HeroDrippingHydraVomit)

 public:
  static constexpr float kDripSeconds = 3.0f;

  void StartDripping();
  void StopDripping();
  bool IsDripping() const;

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
