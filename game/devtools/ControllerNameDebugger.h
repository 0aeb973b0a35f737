#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace game {

// A developer's overlay: which game controllers the platform sees, by name.
class ControllerNameDebugger : public engine::Behaviour {
  ENGINE_COMPONENT(ControllerNameDebugger)

 public:
  engine::Ref<engine::ScreenText> textComponent;

  void FixedUpdate() override;
};

}  // namespace game
