#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// A short jolt of one co-op player's HUD panel: that player's screen shake.
class PlayerHudIsShaking : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerHudIsShaking)

 public:
  static constexpr float kDuration = 0.25f;
  // The panel's anchor moves by up to this fraction of the screen at the start (chosen).
  static constexpr float kAmplitude = 0.01f;

  float timeStarted = 0.0f;
  engine::Vector3 origPosition;
  bool isShaking = false;

  // Starts a shake, or restarts one at full strength.
  void Shake();
  void Update() override;
};

}  // namespace game
