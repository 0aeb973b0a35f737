#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// A shadow that stays on the floor at a fixed height while its owner jumps or flies. A
// detached shadow follows its owner sideways from the top of the scene and goes with it.
class Shadow : public engine::Behaviour {
  ENGINE_COMPONENT(Shadow)

 public:
  // World height of the floor it lies on.
  float y = 0.0f;
  bool detach = false;
  engine::Ref<engine::Transform> origParent;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
