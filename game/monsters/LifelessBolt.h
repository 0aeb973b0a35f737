#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A prototype caster's bolt: it drifts after the hero.
class LifelessBolt : public engine::Behaviour {
  ENGINE_COMPONENT(LifelessBolt)

 public:
  static constexpr float kSpeed = 2.0f;

  engine::Ref<engine::GameObject> hero;

  void Start() override;
  void Update() override;
};

}  // namespace game
