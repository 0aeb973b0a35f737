#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

// The acid an acid trap breathes: it drifts down the trap's line, hurts the first hero it
// touches and dissolves on touching a hero, a wall or spikes, or after a few seconds.
class PoisonCloud : public engine::Behaviour {
  ENGINE_COMPONENT(PoisonCloud)

 public:
  // Units per second toward the end of the line.
  static constexpr float kSpeed = 2.0f;
  // The visible cloud turns this many degrees per second.
  static constexpr float kSpin = -20.0f;
  static constexpr float kDissolveSeconds = 2.5f;

  // Placed at the destination.
  engine::Ref<engine::GameObject> carrot;
  // The visible cloud.
  engine::Ref<engine::ParticleSystem> childParticleSystem;
  int damage = 0;
  engine::Vector3 endLineToMoveTo;
  engine::Ref<engine::Rigidbody2D> thisRigidbody2D;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void DumpFields(engine::Fields& fields) const override;
  const engine::MethodTable& Methods() const override;

  // One touch, when it begins.
  void ProcessCollision(engine::Collider2D& other);
  // Called by name too: the cloud stops hurting and dissolves.
  void DisableEmission();
  // Called by name.
  void DestroyThis();

 private:
  bool hasBeenEnabled_ = false;
};

}  // namespace game
