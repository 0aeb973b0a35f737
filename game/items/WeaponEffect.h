#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// A shrine visual on a weapon. Its particles live in the world, so it must not inherit the
// swinging arm's turn and scale: after every frame it is flattened and put back in place.
class WeaponEffect : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponEffect)

 public:
  engine::Ref<engine::Transform> origParent;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
