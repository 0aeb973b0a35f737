#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ChallengeManager;
class Hero;

// Health regeneration at the physics step: every second (two thirds of one under the shrine's
// boon) a living hero not hit for three seconds heals its regeneration passives.
class HeroHealthRegen : public engine::Behaviour {
  ENGINE_COMPONENT(HeroHealthRegen)

 public:
  static constexpr float kInterval = 1.0f;
  static constexpr float kBoonInterval = 0.666f;
  static constexpr float kSinceLastHit = 3.0f;
  static constexpr float kBoonMaxHealthFraction = 0.05f;

  engine::Ref<Hero> hero;
  float lastTick = 0.0f;
  engine::Ref<ChallengeManager> challengeManager;

  void Start() override;
  void FixedUpdate() override;

 private:
  void Heal(Hero& h, int amount);
};

}  // namespace game
