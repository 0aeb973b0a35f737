#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The game scene's shared emitters: smoke puffs, and the hit sparks shown in place of blood
// while blood is off.
class ParticleManager : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleManager)

 public:
  static engine::Ref<ParticleManager> Global;

  engine::Ref<engine::ParticleSystem> smokePuffs;
  engine::Ref<engine::ParticleSystem> familyFriendlyHitSparks;

  void Awake() override;
};

}  // namespace game
