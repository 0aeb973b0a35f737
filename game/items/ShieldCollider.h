#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Shield;

// The physical body of a raised shield: it stops arrows and bottles, and a feeler's tongue
// can grab it. It lives under the object tagged "SHIELD_COLLIDERS" and follows its shield.
class ShieldCollider : public engine::Behaviour {
  ENGINE_COMPONENT(ShieldCollider)

 public:
  engine::Ref<Shield> shield;

  void UpdatePosition();

  void Awake() override;
};

}  // namespace game
