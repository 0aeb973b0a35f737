/*
 * Holds references to shared sound sources and has no logic of its own; nothing here fills them,
 * and VolumeManager::PlaySoundEffect ignores one that is null.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// Sound sources shared by everything that makes these noises.
class SoundHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SoundHelper)

 public:
  engine::Ref<engine::AudioSource> soulSpawnSound;
  engine::Ref<engine::AudioSource> gibLandingSound;
  engine::Ref<engine::AudioSource> coinHitBlockSound;
  engine::Ref<engine::AudioSource> critSound;
  engine::Ref<engine::AudioSource> bloatExplosionSound;
  engine::Ref<engine::AudioSource> bloatGibLandingSound;
};

}  // namespace game
