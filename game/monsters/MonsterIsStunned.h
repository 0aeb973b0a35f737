#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Monster;

// A monster's stun state; every kind does nothing while isStunned is set. Switched on only
// for the length of a stun.
class MonsterIsStunned : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterIsStunned)

 public:
  static constexpr float kMinStunSeconds = 3.0f;
  static constexpr float kMaxStunSeconds = 4.0f;
  // The head hangs at this angle (degrees) for the whole stun.
  static constexpr float kNeckHangAngle = -22.0f;

  engine::Ref<Monster> monster;
  bool isStunned = false;
  // Game time the stun ends.
  float endTime = 0.0f;
  engine::Ref<engine::ParticleSystem> stunParticles;
  engine::Ref<engine::AudioSource> stunnedSound;

  // A stun while stunned changes nothing, nor does it lengthen the stun.
  void Stun();

  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
