#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The stun tint over the whole screen. The hero's stun state switches it on with its own
// alpha and fades it; this only keeps it the size of the screen.
class StunOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(StunOverlay)

 public:
  void OnEnable() override;
};

}  // namespace game
