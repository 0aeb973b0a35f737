#pragma once

#include "engine/core/Ref.h"
#include "game/story/BossBody.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Didor;

// One of Didor's three parts (the head and the two balls): the only way Didor is hurt. At
// Didor's death the part comes loose and falls as debris.
class DidorBossBody : public BossBody {
  ENGINE_COMPONENT(DidorBossBody)

 public:
  // The push a loose part gets as it comes off.
  static constexpr float kMaxDetachSideForce = 200.0f;
  static constexpr float kMinDetachUpForce = 400.0f;
  static constexpr float kMaxDetachUpForce = 500.0f;

  engine::Ref<engine::ParticleSystem> blackParticles;

  // Didor never flinches and has no blood: the flag and the blood setting are not read.
  void DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool flinch,
                          bool isCrit) override;
  void DealDamage(int amount, bool flinch);
  void Detach();

 private:
  Didor* OwnerDidor() const;
};

}  // namespace game
