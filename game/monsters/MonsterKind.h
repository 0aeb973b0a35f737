#pragma once

#include "engine/core/Behaviour.h"
#include "game/monsters/DamageImpactType.h"

namespace game {

class Hero;
class Monster;

// What every kind's own component is: the shared Monster beside it on the same object calls
// these hooks wherever a kind behaves differently, so that a kind's branches live in its own
// files. Every hook does nothing unless the kind overrides it.
class MonsterKind : public engine::Behaviour {
 public:
  // Runs once from Monster::InitMonster, before the room, the elite roll and the shared Init.
  virtual void Init(Hero* newHero);
  // Runs from Monster::LateUpdate on the frame the body sprite comes on screen.
  virtual void OnBodyCameIntoView();
  // Runs from Monster::LateUpdate on the frame the body sprite leaves the screen.
  virtual void OnBodyLeftView();
  // Runs from Monster::DealDamage when a hit lands and the monster has no hit sound of its own.
  virtual void PlayHurtSound(Monster& monster);
  // Runs from Monster::DealDamage after the shared hit effects, before the death check.
  virtual void OnHurt(Monster& monster, DamageImpactType impactType);
  // Runs from Monster::DealDamage when a hit takes the last health; true when the kind plays
  // out its own dying and calls Monster::Slay itself later.
  virtual bool TakesOverDeath(Monster& monster);
  // Runs from Monster::Slay once the body is released, before the souls and the object's end.
  virtual void OnSlain(Monster& monster);
  // Runs from MonsterIsStunned::Stun when a stun of this many seconds begins.
  virtual void OnStunned(float duration);
  // Runs from MonsterIsStunned::LateUpdate on the frame the stun ends.
  virtual void OnStunEnded();
  // Read by Monster::InitMonster before it rolls for an elite.
  virtual bool CanBeElite() const;

 protected:
  // Shared by the kinds' stun steps.
  void SetFacesHero(bool on);
  void SetPatrolling(bool on);
  // Off and on again, so that every component runs its disable and enable steps.
  void Restart();
};

}  // namespace game
