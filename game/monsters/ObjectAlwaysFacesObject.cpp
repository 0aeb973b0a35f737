/*
 * Turns its object toward a target each frame by handing the target's x position to
 * ObjectIsFlipping. Without that component the turn calls do nothing.
 */
#include "game/monsters/ObjectAlwaysFacesObject.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ObjectIsFlipping.h"

namespace game {

void ObjectAlwaysFacesObject::Update() {
  // The target is tested first, so the code below can read its transform; only this component is
  // removed, not its object.
  if (!targetObject || targetObject->IsDestroying()) {
    engine::Object::Destroy(this);
    return;
  }
  if (spriteRenderer && !spriteRenderer->isVisible()) return;
  if (CanFlip()) Turn(true);
}

bool ObjectAlwaysFacesObject::CanFlip() const {
  if (!requireLineOfSight) return true;
  const engine::Vector3 a = transform()->position();
  const engine::Vector3 b = targetObject->transform()->position();
  // A hit on layer 0 between the two positions forbids the turn. Trigger colliders don't count.
  return !engine::Physics2D::Linecast({a.x, a.y}, {b.x, b.y}, kSightMask,
                                      engine::QueryTriggerInteraction::Ignore);
}

void ObjectAlwaysFacesObject::FaceObject() {
  Turn(true);
}

void ObjectAlwaysFacesObject::FaceAwayFromObject() {
  Turn(false);
}

void ObjectAlwaysFacesObject::Turn(bool towards) {
  if (!targetObject) return;
  if (auto* flip = GetComponent<ObjectIsFlipping>()) {
    flip->TurnRelativeTo(targetObject->transform()->position().x, towards);
  }
}

}  // namespace game
