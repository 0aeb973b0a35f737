#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A prototype quill: it darts at its carrot for 0.4 s and hurts the first monster it pierces.
class Quill : public engine::Behaviour {
  ENGINE_COMPONENT(Quill)

 public:
  static constexpr float kLifeSeconds = 0.4f;
  static constexpr float kSpeed = 10.0f;
  static constexpr int kDamage = 2;
  static constexpr float kMinPushX = 45.0f;
  static constexpr float kMaxPushX = 55.0f;
  static constexpr float kMinPushY = 70.0f;
  static constexpr float kMaxPushY = 80.0f;

  // The point it flies to.
  engine::Ref<engine::GameObject> carrot;
  bool hasHitSomething = false;

  // Called by name.
  void DestroyQuill();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
