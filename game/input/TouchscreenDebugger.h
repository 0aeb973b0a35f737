#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {
class UIText;
}

namespace game {

// A diagnostic display: the phase of every finger on the screen, one line each.
class TouchscreenDebugger : public engine::Behaviour {
  ENGINE_COMPONENT(TouchscreenDebugger)

 public:
  engine::Ref<engine::UIText> text;

  static std::string_view PhaseName(engine::TouchPhase phase);

  void Update() override;
};

}  // namespace game
