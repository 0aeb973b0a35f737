#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace game {

// A prototype homing fireball: it spins toward its target and bursts on the first trigger it
// enters, hurting and throwing the monsters around it.
class Fireball : public engine::Behaviour {
  ENGINE_COMPONENT(Fireball)

 public:
  static constexpr float kSpinSpeed = 720.0f;
  static constexpr float kSpeed = 8.0f;
  static constexpr float kExplosionVolume = 1.1f;
  static constexpr float kReach = 1.1f;

  engine::Ref<engine::GameObject> targetTransform;
  std::shared_ptr<const engine::AudioClip> explosionSound;
  engine::Ref<engine::GameObject> explosionPrefab;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
