#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/RandomStream.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// One kitten of the basket. It bobs in its place until sacrificed; then it rises, hovers
// shaking and squealing ever higher, and bursts, and every hero gains ten maximum health.
class PixelKitten : public engine::Behaviour {
  ENGINE_COMPONENT(PixelKitten)

 public:
  static constexpr int32_t kIdle = -1;
  static constexpr int32_t kRising = 0;
  static constexpr int32_t kHovering = 1;
  static constexpr float kMaxBob = 0.1f;
  static constexpr float kMinBobSeconds = 0.7f;
  static constexpr float kMaxBobSeconds = 1.0f;
  static constexpr float kMinRise = 0.8f;
  static constexpr float kMaxRise = 1.2f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kHoverSeconds = 0.75f;
  static constexpr float kShake = 0.1f;
  static constexpr float kSquealInterval = 0.11f;
  static constexpr float kSquealPitchStep = 0.03f;
  static constexpr int kHealthGain = 10;
  static constexpr float kRumbleIntensity = 0.5f;
  static constexpr float kRumbleSeconds = 0.15f;
  static constexpr int kBloodSplashParticles = 20;
  static constexpr int kSmokePuffs = 12;
  static constexpr int kHitSparks = 30;
  static constexpr float kDeathVolume = 0.1f * 0.25f;
  static constexpr int kSparkleBursts = 5;
  static constexpr float kMinGibForce = 50.0f;
  static constexpr float kMaxGibForce = 100.0f;
  static constexpr float kBloodSplatDrop = 0.25f;
  // The ninth kitten earns the achievement.
  static constexpr int kAllKittens = 9;

  int32_t phase = kIdle;
  engine::Ref<Hero> hero;
  float startY = 0.0f;
  float endY = 0.0f;
  engine::Vector3 floatingPosition;
  SmoothStepHelper ssh;
  engine::Ref<engine::SpriteRenderer> bodySprite;
  engine::Ref<engine::SpriteRenderer> headSprite;
  engine::Ref<engine::SpriteRenderer> tailSprite;
  engine::Ref<engine::SpriteRenderer> bodyShadowSprite;
  engine::Ref<engine::SpriteRenderer> headShadowSprite;
  engine::Ref<engine::SpriteRenderer> tailShadowSprite;
  // Used only while blood is allowed.
  engine::Ref<engine::GameObject> gibsPrefab;
  engine::Ref<engine::AudioSource> mewSound;
  engine::Ref<engine::AudioSource> mewShakeSound;
  std::shared_ptr<const engine::AudioClip> deathClip;
  float origY = 0.0f;

  void Init(Hero* newHero);
  void Bob();
  void Sacrifice();
  void DecreaseSortingOrders(int amount);
  // Called by name: one squeal, a little higher each time, until the kitten is gone.
  void Squeal();

  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void SetHeight(float y);
  void Burst();

  // The kitten's fidgets draw from a stream of its own, seeded by its place in the basket, so
  // a town full of bobbing kittens never shifts the game's random numbers.
  engine::RandomStream random_;
};

}  // namespace game
