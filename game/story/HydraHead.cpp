/*
 * Aims the head at the hero each frame and runs the spit cycle through delayed calls. Phase 1
 * opens the jaw and goes straight on to phase 2, which launches the glob; phase 3 closes the jaw
 * and schedules phase 1 again. Enabling the head arms the cycle and disabling it cancels whatever
 * is pending.
 */
#include "game/story/HydraHead.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/story/Hydra.h"
#include "game/story/HydraJaw.h"
#include "game/story/HydraVomit.h"

namespace game {

float HydraHead::AttackSpeed() const {
  return hydra ? hydra->attackSpeed : 1.0f;
}

void HydraHead::ArmFirstSpit() {
  // OnEnable and Start both arm the cycle; cancelling first leaves one pending spit instead of
  // two.
  CancelInvoke();
  Invoke("VomitPhase1", engine::Random::Range(kFirstSpitMin, kFirstSpitMax) * AttackSpeed());
}

void HydraHead::OnEnable() {
  ArmFirstSpit();
}

void HydraHead::OnDisable() {
  CancelInvoke();
}

void HydraHead::Start() {
  // The hydra has set its attack speed by now.
  ArmFirstSpit();
}

void HydraHead::Update() {
  LookAtHero();
}

// The helper does the look-at, so the head takes only the resulting pitch as its z rotation.
// HydraHeadFlinch also calls this while the head is disabled.
void HydraHead::LookAtHero() {
  const Hero* target = hydra ? hydra->hero.get() : nullptr;
  if (!target || !lookAtHelper) return;
  engine::Transform* helper = lookAtHelper->transform();
  helper->LookAt(target->transform()->position());
  transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, helper->eulerAngles().x));
}

void HydraHead::VomitPhase1() {
  // Returning here schedules nothing, so the cycle stays stopped until something arms it again.
  if (!canVomit) return;
  const float aS = AttackSpeed();
  if (jaw) {
    jaw->OpenJaw(kJawOpenSeconds * aS);
    if (jaw->spitSplash) {
      jaw->spitSplash->Emit(engine::Random::Range(kSpitSplashMin, kSpitSplashMaxExclusive));
    }
  }
  VomitPhase2();
}

void HydraHead::VomitPhase2() {
  Hero* target = hydra ? hydra->hero.get() : nullptr;
  if (vomitPrefab && vomitSpawnPoint) {
    engine::GameObject* glob =
        engine::Instantiate(vomitPrefab.get(), vomitSpawnPoint->transform()->position(),
                            engine::Quaternion::identity());
    auto* vomit = glob->GetComponent<HydraVomit>();
    if (vomit) vomit->Init(target);
    LevelCreator* rooms =
        target && target->levelCreator ? target->levelCreator.get() : LevelCreator::Global.get();
    if (rooms) rooms->AddToCurrentLevel(glob);
    // The glob's damage comes from the Hydra on the head's parent, then from the head's own
    // reference, and is 0 with neither.
    const auto* parentHydra = transform()->parent()
                                  ? transform()->parent()->gameObject()->GetComponent<Hydra>()
                                  : nullptr;
    if (vomit)
      vomit->damage = parentHydra ? parentHydra->baseDamage : hydra ? hydra->baseDamage : 0;
    ++globsSpat;
  }
  // Outside the spawn test, so the jaw still closes and the cycle goes on when no glob could be
  // made.
  Invoke("VomitPhase3", kJawHoldSeconds * AttackSpeed());
  if (vomitSound) {
    vomitSound->SetPitch(engine::Random::Range(kVomitPitchMin, kVomitPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(vomitSound.get());
  }
}

void HydraHead::VomitPhase3() {
  const float aS = AttackSpeed();
  if (jaw) jaw->CloseJaw(kJawCloseSeconds * aS);
  // At attack speed 1 the spits are 0.3 plus 2 to 3 seconds apart, so 2.3 to 3.3; at 0.5 that
  // halves to 1.15 to 1.65.
  Invoke("VomitPhase1", engine::Random::Range(kNextSpitMin, kNextSpitMax) * aS);
}

const engine::MethodTable& HydraHead::Methods() const {
  static const engine::MethodTable table{engine::Method("VomitPhase1", &HydraHead::VomitPhase1),
                                         engine::Method("VomitPhase3", &HydraHead::VomitPhase3)};
  return table;
}

void HydraHead::DumpFields(engine::Fields& fields) const {
  fields.Add("canVomit", canVomit);
  fields.Add("globsSpat", globsSpat);
  fields.Add("jawOpening", jaw && jaw->IsOpening());
}

}  // namespace game
