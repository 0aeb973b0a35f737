#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

class FireMageFlameBallParticles;
class Hero;

// A fire mage's flame ball: drifts to where the hero stood when it was cast and waits there;
// it bursts only on touching a hero, and the burst goes through the explosion resolver (a
// raised shield facing it blocks). Tagged "FireMageFlameBall".
class FireMageFlameBall : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageFlameBall)

 public:
  static constexpr float kSpeed = 7.5f;
  static constexpr float kLifeSeconds = 20.0f;
  static constexpr float kBurstRadius = 0.8f;
  static constexpr float kRemovalSeconds = 0.5f;
  // Layers 9, 13, 17, 20 and 22: never monsters.
  static constexpr int kBurstMask = 5382656;

  // The target point.
  engine::Ref<engine::GameObject> carrot;
  engine::Ref<engine::GameObject> explosionPrefab;
  bool hasHitSomething = false;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<FireMageFlameBallParticles> fireMageFlameBallParticles;
  int damage = 0;
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
  void ProcessTrigger(engine::Collider2D& other);
  // Called by name.
  void DestroyThis();

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDisable() override;
  void OnDestroy() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
