/*
 * Supplies the neutral defaults behind the hooks, so a kind overrides only what it needs, along
 * with small helpers for switching neighbouring components.
 */
#include "game/monsters/MonsterKind.h"

#include "engine/core/GameObject.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"

namespace game {

void MonsterKind::Init(Hero* /*newHero*/) {}
void MonsterKind::OnBodyCameIntoView() {}
void MonsterKind::OnBodyLeftView() {}
void MonsterKind::PlayHurtSound(Monster& /*monster*/) {}
void MonsterKind::OnHurt(Monster& /*monster*/, DamageImpactType /*impactType*/) {}
bool MonsterKind::TakesOverDeath(Monster& /*monster*/) {
  return false;
}
void MonsterKind::OnSlain(Monster& /*monster*/) {}
void MonsterKind::OnStunned(float /*duration*/) {}
void MonsterKind::OnStunEnded() {}
bool MonsterKind::CanBeElite() const {
  return true;
}

void MonsterKind::SetFacesHero(bool on) {
  if (auto* facing = GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(on);
}

// This switches just the component: a turn already booked stays booked, whereas StopForAttack
// drops it as well.
void MonsterKind::SetPatrolling(bool on) {
  if (auto* patrol = GetComponent<MonsterIsPatrolling>()) patrol->SetEnabled(on);
}

// Plain fields keep their values through this; an enabled patrol, for example, runs OnEnable again
// and restarts its ramp.
void MonsterKind::Restart() {
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

}  // namespace game
