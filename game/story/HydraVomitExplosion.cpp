/*
 * Plays one acid splash: Init sounds it at a random pitch, throws out the particles and schedules
 * the object's own destruction. The sound source and the particle system are each optional.
 */
#include "game/story/HydraVomitExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/VolumeManager.h"

namespace game {

void HydraVomitExplosion::Init(Hero* /*hero*/) {
  if (auto* sound = GetComponent<engine::AudioSource>()) {
    sound->SetPitch(engine::Random::Range(kPitchMin, kPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound);
  }
  if (auto* ps = GetComponentInChildren<engine::ParticleSystem>()) ps->Emit(kSplashParticles);
  // The lifetime starts here, so a splash whose Init is never called is not removed by this class.
  Invoke("DestroyThis", kLifeSeconds);
}

void HydraVomitExplosion::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& HydraVomitExplosion::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyThis", &HydraVomitExplosion::DestroyThis)};
  return table;
}

}  // namespace game
