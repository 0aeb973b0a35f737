#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;

// A thud when the hero lands from a real fall while not walking.
class HeroFeetLandingSound : public engine::Behaviour {
  ENGINE_COMPONENT(HeroFeetLandingSound)

 public:
  // A fall at least this fast (units per second, downwards) counts.
  static constexpr float kFallSpeed = -2.0f;
  // Vertical speeds this close to 0 count as standing: the solver rarely leaves an exact 0.
  static constexpr float kRestTolerance = 0.05f;

  engine::Ref<Hero> hero;
  engine::Vector2 previousVelocity;
  engine::Ref<engine::AudioSource> landingSound;

  void Update() override;
};

}  // namespace game
