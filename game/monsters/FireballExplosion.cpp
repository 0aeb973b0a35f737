/*
 * Books its own game object's removal, kLifeSeconds after Start runs.
 */
#include "game/monsters/FireballExplosion.h"

#include "engine/core/Object.h"

namespace game {

void FireballExplosion::Start() {
  engine::Object::Destroy(gameObject(), kLifeSeconds);
}

}  // namespace game
