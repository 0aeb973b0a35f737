#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene. The volume and the pause apply to every source, whichever object
// carries the listener.
class AudioListener final : public Behaviour {
  ENGINE_COMPONENT(AudioListener)

 public:
  // 0..1, applied over every source's volume.
  static float volume();
  static void SetVolume(float volume);
  // While paused no source advances or sounds.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
