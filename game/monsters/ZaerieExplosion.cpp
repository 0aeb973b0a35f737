/*
 * Plays one burst from a single Init call, which starts the glow timer, the sound and both
 * particle emissions and schedules the object's return. Update then only fades the glow. The glow
 * ends at 1.2 s and the return comes at 2 s, which leaves the particles time to finish.
 */
#include "game/monsters/ZaerieExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PooledObject.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

void ZaerieExplosion::Init(Hero* newHero) {
  hero = newHero;
  ssh = SmoothStepHelper::CreateWithDuration(kGlowSeconds);
  Invoke("DestroyThis", kLifeSeconds);
  PlayForHero(newHero, thisAudioSource.get());
  if (orangeExplosion) orangeExplosion->Emit(kFireParticles);
  if (smoke) smoke->Emit(kSmokeParticles);
  SetEnabled(true);
  // Sets the glow's alpha at once, so a reused object does not show the faded value from its last
  // run until the next frame.
  Update();
}

void ZaerieExplosion::Update() {
  if (!gradient) return;
  engine::Color c = gradient->color();
  // Falls from 0.5 to 0; at a percentage of 0.5 the alpha is 0.25.
  c.a = engine::Mathf::SmoothStep(kGlowAlpha, 0.0f, ssh.GetPercentage());
  gradient->SetColor(c);
}

void ZaerieExplosion::DestroyThis() {
  // An object without a pool component is only switched off, not destroyed.
  if (auto* pooled = GetComponent<PooledObject>()) {
    pooled->AddToPool();
  } else {
    gameObject()->SetActive(false);
  }
}

const engine::MethodTable& ZaerieExplosion::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(), {engine::Method("DestroyThis", &ZaerieExplosion::DestroyThis)});
  return t;
}

void ZaerieExplosion::DumpFields(engine::Fields& fields) const {
  fields.Add("glowEndsAt", ssh.endTime);
  fields.Add("returnPending", IsInvoking("DestroyThis"));
}

}  // namespace game
