/*
 * Plays clips on a pool of sources, taking the first idle one and adding another to this object
 * when all are busy, so overlapping clips do not cut each other off.
 */
#include "game/core/audio/OneShotAudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"

namespace game {

engine::Ref<OneShotAudioPlayer> OneShotAudioPlayer::Global;

void OneShotAudioPlayer::Awake() {
  Global = this;
}

void OneShotAudioPlayer::PlayAudioClip(std::shared_ptr<const engine::AudioClip> clip, float volume,
                                       Hero* hero) {
  engine::AudioSource* free = nullptr;
  for (const engine::Ref<engine::AudioSource>& source : audioSources) {
    if (source && !source->isPlaying()) {
      free = source.get();
      break;
    }
  }
  if (!free) {
    free = gameObject()->AddComponent<engine::AudioSource>();
    free->SetPlayOnAwake(false);
    audioSources.emplace_back(free);
  }
  // The clip must be set before the manager is called, since the manager reads it from the source.
  free->SetClip(std::move(clip));
  free->SetVolume(volume);
  // The hero's own manager comes before the global one; with neither, nothing plays.
  VolumeManager* vm =
      hero && hero->ui && hero->ui->vm ? hero->ui->vm.get() : VolumeManager::Global.get();
  if (vm) vm->PlaySoundEffect(free);
}

}  // namespace game
