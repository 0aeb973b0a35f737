/*
 * Turns the archer's left shoulder toward the hero's current position on each update while the
 * component is enabled.
 */
#include "game/monsters/ArcherIsAimingAtHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Archer.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

void ArcherIsAimingAtHero::Update() {
  if (!archer || !archer->hero || !archer->leftShoulder) return;
  const Monster* m = archer->monster.get();
  // The arm stays as it was during a stun; aiming picks up again once the flag clears.
  if (m && m->monsterIsStunned && m->monsterIsStunned->isStunned) return;
  AimLocalXAt(*archer->leftShoulder->transform(), archer->hero->transform()->position());
}

}  // namespace game
