/*
 * Moves the camera rig's follow point between a room's fixed point and the hero as the hero
 * crosses a trigger area. Entering hangs it under the fixed point and leaving hangs it back under
 * the hero, both through one helper that finds the rig by way of the hero's UI.
 */
#include "game/core/camera/CameraPositioner.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Tags.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

Hero* HeroOf(const engine::Collider2D& collider) {
  engine::GameObject* go = collider.gameObject();
  return go->CompareTag(tags::kHero) ? go->GetComponent<Hero>() : nullptr;
}

// Hangs the rig's target under a new parent at its origin.
void MoveRigTarget(const Hero& hero, engine::Transform* parent) {
  CameraContainer* rig = hero.ui ? hero.ui->cameraContainer.get() : nullptr;
  if (!rig || !rig->target || !parent) return;
  rig->target->transform()->SetParent(parent, false);
  rig->target->transform()->SetLocalPosition(engine::Vector3::zero());
}

}  // namespace

void CameraPositioner::OnTriggerEnter2D(engine::Collider2D& other) {
  Hero* hero = HeroOf(other);
  if (!hero || !target) return;
  engine::Vector3 p = target->transform()->position();
  // The height is copied once, on entry: a hero coming in at y 3 puts the fixed point at y 3,
  // while its x and z stay.
  p.y = hero->transform()->position().y;
  target->transform()->SetPosition(p);
  MoveRigTarget(*hero, target->transform());
}

void CameraPositioner::OnTriggerExit2D(engine::Collider2D& other) {
  Hero* hero = HeroOf(other);
  if (hero) MoveRigTarget(*hero, hero->transform());
}

}  // namespace game
