#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class Zaerie;

// The saw on a zaerie's arm: it cuts a hero it touches, at most once per 0.85 s, and grinds
// on a raised shield.
class ZaerieHandSaw : public engine::Behaviour {
  ENGINE_COMPONENT(ZaerieHandSaw)

 public:
  static constexpr float kRecutSeconds = 0.85f;
  static constexpr float kSparksPerSecond = 150.0f;
  static constexpr float kSoundGapSeconds = 0.1f;

  engine::Ref<Zaerie> zaerie;
  engine::Ref<engine::ParticleSystem> sparks;
  // Kept equal to the zaerie's target.
  engine::Ref<Hero> hero;
  float timeSoundLastPlayed = -1.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::AudioSource> cutSound;

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // The saw showing before the body does wakes the zaerie.
  void OnBecameVisible() override;

 private:
  void Touch(engine::GameObject& other, engine::Vector3 p);
};

}  // namespace game
