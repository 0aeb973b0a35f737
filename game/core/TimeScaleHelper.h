#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The one place that changes the game's time scale, so the double-speed challenge applies to
// every change.
class TimeScaleHelper : public engine::Behaviour {
  ENGINE_COMPONENT(TimeScaleHelper)

 public:
  static void SetTimeScale(float scale);
};

}  // namespace game
