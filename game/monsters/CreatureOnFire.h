#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Creature;
class Hero;

// The flames on a burning monster: they flare up, burn it every 0.6 s for the hero who lit
// them, go out 3 to 5 s after the flare-up and are removed once faded.
class CreatureOnFire : public engine::Behaviour {
  ENGINE_COMPONENT(CreatureOnFire)

 public:
  static constexpr float kFlareUpSeconds = 0.25f;
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr float kMaxEmissionRate = 120.0f;
  static constexpr float kMinBurnSeconds = 3.0f;
  static constexpr float kMaxBurnSeconds = 5.0f;
  static constexpr float kDestroyDelay = 0.7f;

  SmoothStepHelper ssh;
  engine::Ref<engine::ParticleSystem> ps;
  bool flamesOn = false;
  engine::Ref<Creature> creature;
  int damage = 0;
  // Gets the credit of every tick.
  engine::Ref<Hero> hero;

  void FlameOn(Hero* newHero);
  void InvokeFlameOff();
  void InvokeDestroy();
  // Called by name.
  void FlameOff();
  void DestroyFlames();

  void Update() override;
  const engine::MethodTable& Methods() const override;

 private:
  void BurnTick();
  // The put-out is armed once per flare-up.
  bool flameOffArmed_ = false;
};

}  // namespace game
