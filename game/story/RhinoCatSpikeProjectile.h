#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

enum class RhinoCatSpikeProjectileMode : int32_t {
  DirectHoming = 1,
  RotateHoming = 2,
  HardAngle = 3,
};

// One spike of Ve Zavizaz's volley: a hidden carrot chases the hero and the spinning spike
// chases the carrot, so it flies off upward, then bends toward the hero ever faster. Only a
// hero or a shield ends it; walls let it through, and a dodged spike comes back.
class RhinoCatSpikeProjectile : public engine::Behaviour {
  ENGINE_COMPONENT(RhinoCatSpikeProjectile)

 public:
  // The carrot starts this far from the spike: to either side, and always above.
  static constexpr float kCarrotSideways = 1.5f;
  static constexpr float kMinCarrotRise = 2.0f;
  static constexpr float kMaxCarrotRise = 4.0f;
  static constexpr float kDamageFactor = 0.2f;
  static constexpr float kMinSpeed = 6.5f;
  static constexpr float kMaxSpeed = 7.0f;
  static constexpr float kMinSpeedIncrease = 0.25f;
  static constexpr float kMaxSpeedIncrease = 0.75f;
  static constexpr float kMinRotationSpeed = 1000.0f;
  static constexpr float kMaxRotationSpeed = 1500.0f;
  static constexpr float kHitSoundVolume = 0.1f;

  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<Hero> hero;
  RhinoCatSpikeProjectileMode mode = RhinoCatSpikeProjectileMode::DirectHoming;
  int damage = 1;
  engine::Ref<engine::GameObject> carrot;
  float carrotSpeed = 0.0f;
  float carrotSpeedIncrease = 0.0f;
  float spikeSpeed = 0.0f;
  bool hasHitSomething = false;
  float rotationSpeed = 0.0f;
  std::shared_ptr<const engine::AudioClip> hitSoundClip;

  // A spike's damage for the boss's base damage: a fifth, rounded, never below 1.
  static int DamageFor(int bossBaseDamage);

  void Init(int bossBaseDamage, Hero* newHero);
  void ProcessTrigger(engine::Collider2D& other);
  void HitShield();

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void DestroySpike();
};

}  // namespace game
