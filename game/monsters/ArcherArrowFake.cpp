/*
 * Grows the arrow on the bow from flat to full height: BeginReloading puts it back at rest, starts
 * the timer and switches the object on, then Update scales it until the timer is done.
 */
#include "game/monsters/ArcherArrowFake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void ArcherArrowFake::BeginReloading() {
  if (gameObject()->activeSelf()) return;
  engine::Transform* t = transform();
  engine::Vector3 s = t->localScale();
  s.y = 0.0f;
  t->SetLocalScale(s);
  engine::Vector3 p = t->localPosition();
  // Undoes the draw, which leaves the arrow away from its rest place.
  p.x = origLocalPositionX;
  t->SetLocalPosition(p);
  ssh = SmoothStepHelper::CreateWithDuration(kGrowSeconds);
  SetEnabled(true);
  gameObject()->SetActive(true);
}

void ArcherArrowFake::Update() {
  engine::Transform* t = transform();
  engine::Vector3 s = t->localScale();
  s.y = engine::Mathf::SmoothStep(0.0f, kFullScaleY, ssh.GetPercentage());
  t->SetLocalScale(s);
  if (ssh.IsDone()) SetEnabled(false);
}

}  // namespace game
