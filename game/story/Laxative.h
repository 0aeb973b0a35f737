#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// The old man's elixir for the constipated cat. It does nothing itself: the hand-over and the
// story scenes move it.
class Laxative : public engine::Behaviour {
  ENGINE_COMPONENT(Laxative)

 public:
  engine::Ref<engine::AudioSource> spawnSound;
  engine::Ref<engine::AudioSource> throwSound;
};

}  // namespace game
