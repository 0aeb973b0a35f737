#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A prototype caster: a bolt at the hero every second.
class Lifeless : public engine::Behaviour {
  ENGINE_COMPONENT(Lifeless)

 public:
  static constexpr float kBoltSeconds = 1.0f;

  engine::Ref<engine::GameObject> boltPrefab;

  // Called by name.
  void Attack();

  void Start() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
