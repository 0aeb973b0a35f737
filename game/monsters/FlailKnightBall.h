#pragma once

#include <array>
#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class CircleCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FlailKnight;
class Hero;

// The spiked ball at the end of a flail knight's chain; tagged "FlailKnightBall". It smashes
// every hero it touches, at most once per half second each, and knocks him away.
class FlailKnightBall : public engine::Behaviour {
  ENGINE_COMPONENT(FlailKnightBall)

 public:
  // Layers 13 (heroes) and 20 (shields).
  static constexpr int kHitMask = 1056768;
  static constexpr float kRehitSeconds = 0.5f;
  static constexpr float kMinPushX = 150.0f;
  static constexpr float kMaxPushX = 200.0f;
  static constexpr float kMinPushY = 100.0f;
  static constexpr float kMaxPushY = 200.0f;

  engine::Ref<FlailKnight> flailKnight;
  // Oldest first; each entry leaves kRehitSeconds after its hit.
  std::deque<engine::Ref<Hero>> heroesRecentlyHit;
  engine::Ref<engine::SpriteRenderer> glow;
  engine::Ref<engine::AudioSource> hitSound;
  engine::Ref<engine::AudioSource> wooshSound;
  std::array<engine::Collider2D*, 20> colliders{};

  // Called by name.
  void RemoveHero();

  void Start() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Smash(Hero& hero, engine::Vector3 at, bool shieldHit);

  engine::Ref<engine::CircleCollider2D> circle_;
};

}  // namespace game
