/*
 * Swings the tail by turning its parent, the pivot, between two fixed rotations, one eased leg
 * after another. Start captures both poses; Update blends between them and calls ChangeDirection
 * when a leg's timer ends. The visibility callbacks switch the component on and off.
 */
#include "game/story/RhinoCatTail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/RhinoCatBoss.h"

namespace game {

void RhinoCatTail::Start() {
  // Each pose is written to the pivot and read back; the pivot is left in the up pose until the
  // first Update.
  if (engine::Transform* pivot = transform()->parent()) {
    pivot->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, kDownDegrees));
    qDown = pivot->localRotation();
    pivot->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, kUpDegrees));
    qUp = pivot->localRotation();
  }
  ChangeDirection();
  const auto* look = GetComponent<engine::SpriteRenderer>();
  if (look && !look->isVisible()) SetEnabled(false);
}

void RhinoCatTail::ChangeDirection() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  // The flag starts false, so the call from Start makes the first leg run upward.
  movingUp = !movingUp;
}

void RhinoCatTail::Update() {
  engine::Transform* pivot = transform()->parent();
  if (!pivot) return;
  const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  pivot->SetLocalRotation(movingUp ? engine::Quaternion::Slerp(qDown, qUp, t)
                                   : engine::Quaternion::Slerp(qUp, qDown, t));
  if (ssh.IsDone()) ChangeDirection();
}

void RhinoCatTail::OnBecameInvisible() {
  SetEnabled(false);
}

void RhinoCatTail::OnBecameVisible() {
  const engine::Transform* pivot = transform()->parent();
  const engine::Transform* cat = pivot ? pivot->parent() : nullptr;
  const RhinoCatBoss* boss = cat ? cat->gameObject()->GetComponent<RhinoCatBoss>() : nullptr;
  // A dead boss's tail stays still when it comes back into view; without a boss above the pivot,
  // the tail swings again.
  if (!boss || boss->isAlive) SetEnabled(true);
}

}  // namespace game
