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

class Hero;

// Plays clips that have no source of their own, on a set of sources that grows only when all
// of them are busy.
class OneShotAudioPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(OneShotAudioPlayer)

 public:
  static engine::Ref<OneShotAudioPlayer> Global;

  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Ref<engine::AudioSource> audioSource;

  void Awake() override;

  void PlayAudioClip(std::shared_ptr<const engine::AudioClip> clip, float volume, Hero* hero);
};

}  // namespace game
