#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class RhinoCatBoss;

// A trigger at Ve Zavizaz's feet: when they come down on a wall or floor block the landing
// thuds, shakes the screen and rumbles every pad.
class RhinoCatFeetLanding : public engine::Behaviour {
  ENGINE_COMPONENT(RhinoCatFeetLanding)

 public:
  static constexpr float kRumbleIntensity = 0.3f;
  static constexpr float kRumbleSeconds = 0.1f;

  engine::Ref<engine::AudioSource> landingSound;
  engine::Ref<RhinoCatBoss> rhinoCatBoss;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
