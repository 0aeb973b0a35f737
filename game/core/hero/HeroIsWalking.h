#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

class Hero;

// The hero's walk: the body rocks a little from side to side with a footstep on every second
// tilt, and dust rises at the feet while they touch the floor. On only while the hero walks.
class HeroIsWalking : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsWalking)

 public:
  // The circle at the feet that finds the floor.
  engine::Ref<engine::CircleCollider2D> feetFloorCollider;
  engine::Ref<Hero> hero;
  bool isStandingOnFloor = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;

  void Tilt();

 private:
  std::array<engine::Collider2D*, 10> collider2DNonAllocs{};
};

}  // namespace game
