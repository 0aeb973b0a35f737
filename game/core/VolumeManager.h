#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Every sound effect of the game plays through here; voice clips wait in a queue.
class VolumeManager : public engine::Behaviour {
  ENGINE_COMPONENT(VolumeManager)

 public:
  static engine::Ref<VolumeManager> Global;

  std::vector<std::shared_ptr<const engine::AudioClip>> voiceClipsToPlay;

  void Awake() override;

  void PlaySoundEffect(engine::AudioSource* source);
  void AddVoiceClipToQueue(std::shared_ptr<const engine::AudioClip> clip);
};

}  // namespace game
