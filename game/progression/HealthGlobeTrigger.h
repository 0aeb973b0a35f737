#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class HealthGlobe;
class Hero;

// The pick-up trigger of a health globe.
class HealthGlobeTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(HealthGlobeTrigger)

 public:
  // Each living hero recovers this share of his own maximum health, drawn per hero.
  static constexpr float kMinHealShare = 0.25f;
  static constexpr float kMaxHealShare = 0.333f;
  static constexpr int kHealingParticles = 50;
  static constexpr int kHeartSparkles = 20;

  engine::Ref<HealthGlobe> globe;

  void ProcessTrigger(engine::Collider2D& other);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  static void Heal(Hero& hero);
};

}  // namespace game
