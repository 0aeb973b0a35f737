#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/monsters/BloatState.h"

namespace game {

class Hero;

// A bloat: bursts into an acid blast when it dies.
class Bloat : public engine::Behaviour {
  ENGINE_COMPONENT(Bloat)

 public:
  // Bloat texts in the combat log.
  static constexpr const char* fontColor = "#b11cd1";
  // A hero hurt by the acid blast is stunned for a draw in this range (seconds).
  static constexpr float kMinHeroStunSeconds = 2.0f;
  static constexpr float kMaxHeroStunSeconds = 3.0f;

  engine::Ref<Hero> hero;
  BloatState state = BloatState::Patrolling;
  bool canSeeHero = false;
  // Every delay of the attack cycle is multiplied by it.
  float attackSpeed = 1.0f;
  // The kind's part of the monster's set-up: name, hero, stats, attack speed.
  void Init(Hero* newHero);
  // Back to patrolling, facing nobody: after a stun, a reset pause, or leaving view.
  void Reset();
  // The dagger back in its rest pose, when a stun ends.
  void ResetDaggerTransform();
  // Bursts the bloat; the blast of a neighbouring bloat calls it by name.
  void Slay();
  // The acid blast stuns a hero it hurt, unless he can't be hurt or drank the anti-stun potion.
  static void StunHero(Hero* heroToStun);

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
