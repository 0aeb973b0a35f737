/*
 * Runs a fire through burning, dying down and removal, using named delayed calls between the
 * phases. The component is enabled only for the middle phase, so Update does nothing but lower the
 * emission rate. The delayed calls must therefore still arrive while the component is disabled.
 */
#include "game/core/gore/GibOnFire.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void GibOnFire::Engulf() {
  gameObject()->SetActive(true);
  if (flames) flames->Play();
  Invoke("DouseFlames", engine::Random::Range(kMinBurnSeconds, kMaxBurnSeconds));
  SetEnabled(false);
}

void GibOnFire::DouseFlames() {
  if (flames) {
    flames->Stop();
    // The fade begins from the rate in force now, so it has to be read before Update starts
    // lowering it.
    origEmissionRate = flames->emission().rateOverTime;
  }
  // The dying down draws its own random length, so a fire lasts 10 to 16 seconds before the
  // embers.
  ssh =
      SmoothStepHelper::CreateWithDuration(engine::Random::Range(kMinBurnSeconds, kMaxBurnSeconds));
  SetEnabled(true);
}

void GibOnFire::Update() {
  if (flames) {
    // A starting rate of 20 is down to 10 halfway through.
    flames->emission().rateOverTime = engine::Mathf::Round(
        engine::Mathf::SmoothStep(origEmissionRate, 0.0f, ssh.GetPercentage()));
  }
  if (!ssh.IsDone()) return;
  Invoke("DestroyThis", kEmberSeconds);
  SetEnabled(false);
}

void GibOnFire::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

void GibOnFire::DumpFields(engine::Fields& fields) const {
  fields.Add("burning", flames && flames->isPlaying());
  fields.Add("emissionRate", flames ? flames->emission().rateOverTime : 0.0f);
}

const engine::MethodTable& GibOnFire::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("DouseFlames", &GibOnFire::DouseFlames),
                                      engine::Method("DestroyThis", &GibOnFire::DestroyThis)});
  return t;
}

}  // namespace game
