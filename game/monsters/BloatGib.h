#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

// A body part of a burst bloat, for its first few seconds: it stuns the monsters it touches,
// bounces off raised shields, and lands with the bloat's own sound. Sits on a child of the
// piece, beside the trigger that finds what it touches.
class BloatGib : public engine::Behaviour {
  ENGINE_COMPONENT(BloatGib)

 public:
  static constexpr float kMinLifeSeconds = 2.75f;
  static constexpr float kMaxLifeSeconds = 3.25f;

  engine::Ref<BloatGib> thisGib;
  float endTime = 0.0f;
  engine::Ref<engine::ParticleSystem> thisParticleSystem;
  engine::Ref<engine::Collider2D> otherCollider;
  engine::Ref<engine::AudioSource> stunnedHeroSound;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Touch(engine::GameObject& other);
};

}  // namespace game
