#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioSourceType.h"

namespace engine {
class AudioSource;
}

namespace game {

// An ambient room sound that follows the music or the effects level.
class AudioSourceHelper : public engine::Behaviour {
  ENGINE_COMPONENT(AudioSourceHelper)

 public:
  engine::Ref<engine::AudioSource> source;
  AudioSourceType type = AudioSourceType::Sfx;
  // The source's volume at full level.
  float origVolume = 1.0f;
};

}  // namespace game
