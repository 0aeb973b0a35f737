#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ScreenText;
}

namespace game {

// The frame-rate counter: twice a second the rate of the last frame, red at 0 and green from
// 60 frames per second up. It runs on real time, so it keeps counting while the game is paused.
class FpsCounter : public engine::Behaviour {
  ENGINE_COMPONENT(FpsCounter)

 public:
  static constexpr float kUpdateInterval = 0.5f;
  // The rate shown fully green.
  static constexpr float kGreenFps = 60.0f;

  engine::Color redColor;
  engine::Color greenColor;
  engine::Ref<engine::ScreenText> text;
  float timeLastUpdated = 0.0f;

  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
