#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// What the game wants heard at this moment: one entry per sounding voice.
struct MixVoice {
  uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  // Source volume times one-shot scale, 0 when muted.
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;
};

// The synthesiser: renders the voices it was last given, each from its own position, so a
// voice that stays in the list plays on and one that leaves it stops.
class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate);

  // Replaces the voice list; voices keep their positions by id.
  void SetVoices(std::vector<MixVoice> voices, float masterGain, bool paused);
  // Fills frames * channels interleaved samples.
  void Render(float* out, int frames, int channels);
  int sampleRate() const { return sampleRate_; }

 private:
  struct Playhead {
    double seconds = 0.0;
    bool finished = false;
  };

  int sampleRate_;
  std::vector<MixVoice> voices_;
  std::unordered_map<uint64_t, Playhead> playheads_;
  float masterGain_ = 0.0f;
  bool paused_ = false;
};

}  // namespace engine
