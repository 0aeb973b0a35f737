#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

// A bottle that bursts into its explosion when it meets a trigger.
class Molotov : public engine::Behaviour {
  ENGINE_COMPONENT(Molotov)

 public:
  engine::Ref<engine::GameObject> explosionPrefab;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The molotov's burst; gone two seconds after its first frame.
class MolotovExplosion : public engine::Behaviour {
  ENGINE_COMPONENT(MolotovExplosion)

 public:
  static constexpr float kLifetime = 2.0f;

  void Start() override;
  const engine::MethodTable& Methods() const override;
  void DestroyExplosion();
};

}  // namespace game
