/*
 * Removes a trail object 0.6 s after the bursting ball asks for it.
 */
#include "game/monsters/FireMageFlameBallParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

void FireMageFlameBallParticles::DestroyInAMoment() {
  // Queued on the trail itself, so the call does not depend on the ball still existing.
  Invoke("DestroyThis", kLingerSeconds);
}

void FireMageFlameBallParticles::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& FireMageFlameBallParticles::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("DestroyThis", &FireMageFlameBallParticles::DestroyThis)});
  return t;
}

}  // namespace game
