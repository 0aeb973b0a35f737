#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Hero;

// A glob's trail; at the burst it stays in the room and its particles fade out.
class HydraVomitTrail : public engine::Behaviour {
  ENGINE_COMPONENT(HydraVomitTrail)

 public:
  static constexpr float kLingerSeconds = 0.75f;

  void Detatch(Hero* newHero);
  void DestroyThis();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
