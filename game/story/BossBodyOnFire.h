#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BossBody;
class Hero;

// Keeps a boss part burning after a flamethrower's flame touched it: the flames ramp up, burn
// while the flame keeps touching, then die away; while they show, the part takes a burning
// tick whenever its boss may take fire damage.
class BossBodyOnFire : public engine::Behaviour {
  ENGINE_COMPONENT(BossBodyOnFire)

 public:
  static constexpr float kIgnitionSeconds = 0.25f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kFlameOffDelay = 1.5f;
  static constexpr float kFullRate = 150.0f;

  // The current ramp: ignition or fade.
  SmoothStepHelper ssh;
  engine::Ref<engine::ParticleSystem> ps;
  bool flamesOn = false;
  engine::Ref<BossBody> bossBody;
  // Each burning tick's damage; the flamethrower writes it before every ignition.
  int32_t damage = 0;
  // Whose flame lit it: the ticks count toward that hero's damage dealt.
  engine::Ref<Hero> hero;

  const engine::MethodTable& Methods() const override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  // Lights or relights the part: the ramp starts again from nothing.
  void FlameOn(Hero* newHero);
  // Begins the fade; every queued call restarts it.
  void FlameOff();
  void InvokeFlameOff();

 private:
  float EmissionRate() const;
};

}  // namespace game
