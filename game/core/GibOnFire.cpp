/*
 * Plays a particle system and stops it after a random delay, through a call by name.
 */
#include "game/core/GibOnFire.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void GibOnFire::Engulf() {
  gameObject()->SetActive(true);
  if (flames) flames->Play();
  Invoke("Douse", engine::Random::Range(kMinBurnSeconds, kMaxBurnSeconds));
}

void GibOnFire::Douse() {
  if (flames) flames->Stop();
}

const engine::MethodTable& GibOnFire::Methods() const {
  // The name must match the string Engulf passes to Invoke; the base table keeps inherited methods
  // reachable.
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Douse", &GibOnFire::Douse)});
  return t;
}

}  // namespace game
