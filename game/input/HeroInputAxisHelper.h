#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputDevice;
}

namespace game {

class Hero;

// Keeps a hero's gamepad in order every frame. A single player takes whichever pad was used
// last and, with automatic selection on, plays with a pad once one is used and with the
// keyboard once no usable pad is left. Every hero's pad gets the stick thresholds of the
// platform.
class HeroInputAxisHelper : public engine::Behaviour {
  ENGINE_COMPONENT(HeroInputAxisHelper)

 public:
  // A stick direction counts as pressed from here; touch-screen phones' pads are looser.
  static constexpr float kStickThreshold = 0.5f;
  static constexpr float kIosStickThreshold = 0.15f;
  static constexpr float kTvTriggerThreshold = 0.5f;

  engine::Ref<Hero> hero;
  // Set with the scene on the console build: player 1 always plays with a pad there.
  bool isXboxOne = false;

  // The pressure at which the left stick's four directions count as pressed.
  static void SetStickThresholds(engine::InputDevice& device, float threshold);

  // Before the hero's own step, so the pad it reads is this frame's.
  int ExecutionOrder() const override { return -1; }
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void AssignSinglePlayerDevice(Hero& h);
};

}  // namespace game
