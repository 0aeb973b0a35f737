#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A heart pickup.
class Heart : public engine::Behaviour {
  ENGINE_COMPONENT(Heart)

 public:
  // The heart colour, and the colour of healed amounts in log lines.
  static constexpr const char* fontColor = "#ff0000";
  static constexpr const char* healingFontColor = "#24ec2e";
};

}  // namespace game
