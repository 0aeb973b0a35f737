#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
}

namespace game {

class Hero;

// A row of spikes on a wall face that borders floor. Heroes and monsters touching it are hurt,
// each at most once per cool-down that all spike traps share; monsters are also thrown off
// the wall.
class Spikes : public engine::Behaviour {
  ENGINE_COMPONENT(Spikes)

 public:
  static constexpr const char* fontColor = "#ffffff";
  // Seconds between two hits on one creature, times attackSpeed.
  static constexpr float kCoolDown = 0.75f;

  int damage = 0;
  // The last hero hit.
  engine::Ref<Hero> hero;
  // Set on traps on a wall's left or right face; monsters are thrown that way.
  bool facingEast = false;
  bool facingWest = false;
  float attackSpeed = 1.0f;
  // While false, a hero hit puts attackSpeed back to 1.
  bool attackSpeedHasBeenSet = false;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void DumpFields(engine::Fields& fields) const override;

  // One touch of the spikes, at the contact point.
  void ApplyDamage(engine::Collider2D& other, engine::Vector3 contactPoint);

 private:
  bool hasBeenEnabled_ = false;
};

}  // namespace game
