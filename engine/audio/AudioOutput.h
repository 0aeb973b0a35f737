#pragma once

#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

// Where the mixed sound goes: a real audio device, or nothing when headless.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Called once per frame from the main thread with everything that should sound now.
  virtual void Submit(std::vector<MixVoice> voices, float masterGain, bool paused) = 0;
};

}  // namespace engine
