/*
 * Slides the arrow on the bow from its rest x to the drawn x; enabling the component starts the
 * timer, and Update disables it when the time is up.
 */
#include "game/monsters/ArcherIsPullingBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/monsters/Archer.h"
#include "game/monsters/ArcherArrowFake.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

void ArcherIsPullingBack::OnEnable() {
  ssh = SmoothStepHelper::CreateWithDuration(kSeconds);
}

void ArcherIsPullingBack::Update() {
  if (!archer) return;
  const Monster* m = archer->monster.get();
  if (m && m->monsterIsStunned && m->monsterIsStunned->isStunned) return;
  if (archer->fakeArrow) {
    engine::Transform* t = archer->fakeArrow->transform();
    engine::Vector3 p = t->localPosition();
    // At a percentage of 0.5 the arrow is midway, at about 2.15.
    p.x = engine::Mathf::SmoothStep(ArcherArrowFake::origLocalPositionX, kDrawnX,
                                    ssh.GetPercentage());
    t->SetLocalPosition(p);
  }
  if (ssh.IsDone()) SetEnabled(false);
}

}  // namespace game
