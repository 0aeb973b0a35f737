#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Puts its object back on its parent's x and y before the first frame.
class ZeroTooltipPosition : public engine::Behaviour {
  ENGINE_COMPONENT(ZeroTooltipPosition)

 public:
  void Start() override;
};

}  // namespace game
