#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The hero's timed buffs: the anti-stun potion's five minutes. Stun sources skip a hero
// whose buff is on.
class HeroBuffs : public engine::Behaviour {
  ENGINE_COMPONENT(HeroBuffs)

 public:
  static constexpr float kAntiStunSeconds = 300.0f;

  engine::Ref<Hero> hero;
  bool antiStunPotionEnabled = false;
  float antiStunPotionEndTime = 0.0f;

  void Update() override;
};

}  // namespace game
