/*
 * Starts an effect directly on its source, skipping null, and appends voice clips to a queue; the
 * last instance to awake becomes Global.
 */
#include "game/core/VolumeManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

engine::Ref<VolumeManager> VolumeManager::Global;

void VolumeManager::Awake() {
  Global = this;
}

void VolumeManager::PlaySoundEffect(engine::AudioSource* source) {
  if (source) source->Play();
}

void VolumeManager::AddVoiceClipToQueue(std::shared_ptr<const engine::AudioClip> clip) {
  voiceClipsToPlay.push_back(std::move(clip));
}

}  // namespace game
