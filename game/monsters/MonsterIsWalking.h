#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Monster;

// The rocking tilt of a walking body: +1.4 and -1.4 degrees, every 0.15 s.
class MonsterIsWalking : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterIsWalking)

 public:
  static constexpr float kTiltDegrees = 1.4f;
  static constexpr float kTiltSeconds = 0.15f;

  engine::Ref<Monster> monster;

  // Called by name.
  void Tilt();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
