/*
 * Switches a particle emitter on and off in an endless loop; the random first delay of up to a
 * second keeps several nostrils out of step.
 */
#include "game/story/HydraNostril.h"

#include "engine/core/MethodTable.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void HydraNostril::Start() {
  Invoke("ToggleParticles", engine::Random::Range(0.0f, 1.0f));
}

void HydraNostril::ToggleParticles() {
  if (auto* ps = GetComponent<engine::ParticleSystem>()) {
    ps->emission().enabled = !ps->emission().enabled;
  }
  // Rescheduled even without a particle system, so the loop goes on.
  Invoke("ToggleParticles", kToggleSeconds);
}

const engine::MethodTable& HydraNostril::Methods() const {
  static const engine::MethodTable table{
      engine::Method("ToggleParticles", &HydraNostril::ToggleParticles)};
  return table;
}

}  // namespace game
