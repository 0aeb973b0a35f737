/*
 * Switches a particle system's emission on for a fixed time. The emission flag itself is the only
 * state, so without a particle system IsDripping is false.
 */
#include "game/story/HeroDrippingHydraVomit.h"

#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void HeroDrippingHydraVomit::StartDripping() {
  // Drops the stop still pending from an earlier hit. Hit at 0 s and again at 2 s, the drip ends
  // at 5 s instead of being cut off at 3 s.
  CancelInvoke();
  if (auto* ps = GetComponent<engine::ParticleSystem>()) ps->emission().enabled = true;
  Invoke("StopDripping", kDripSeconds);
}

void HeroDrippingHydraVomit::StopDripping() {
  if (auto* ps = GetComponent<engine::ParticleSystem>()) ps->emission().enabled = false;
}

bool HeroDrippingHydraVomit::IsDripping() const {
  const auto* ps = GetComponent<engine::ParticleSystem>();
  return ps && ps->emission().enabled;
}

const engine::MethodTable& HeroDrippingHydraVomit::Methods() const {
  static const engine::MethodTable table{
      engine::Method("StopDripping", &HeroDrippingHydraVomit::StopDripping)};
  return table;
}

void HeroDrippingHydraVomit::DumpFields(engine::Fields& fields) const {
  fields.Add("isDripping", IsDripping());
}

}  // namespace game
