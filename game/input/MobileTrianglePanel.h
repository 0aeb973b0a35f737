#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The arrows' object of the touch buttons: while it shows, the strip's Back and Confirm replace
// its Pause.
class MobileTrianglePanel : public engine::Behaviour {
  ENGINE_COMPONENT(MobileTrianglePanel)

 public:
  engine::Ref<engine::GameObject> escape;
  engine::Ref<engine::GameObject> confirm;
  engine::Ref<engine::GameObject> pause;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
