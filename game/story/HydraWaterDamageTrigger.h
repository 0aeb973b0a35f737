#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class Hero;

// The acid pool of a hydra lair: whoever stands in it is burnt on entering and then at most every
// 0.8 s, each creature on its own rhythm. It never hurts a boss.
class HydraWaterDamageTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(HydraWaterDamageTrigger)

 public:
  static constexpr float kBurnInterval = 0.8f;

  engine::Ref<engine::GameObject> explosionPrefab;
  int damage = 0;
  engine::Ref<Hero> hero;

  void ApplyDamage(engine::Collider2D& collider);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  void DumpFields(engine::Fields& fields) const override;

 private:
  void Splash(engine::Vector3 at, Hero* h);
};

}  // namespace game
