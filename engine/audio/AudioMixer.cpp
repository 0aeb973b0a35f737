/*
 * Turns the latest voice list into samples: SetVoices swaps in the list and carries each playhead
 * over by id, and Render advances those playheads while adding the voices into the buffer. Neither
 * takes a lock, so callers on two threads must serialise them.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(sampleRate, 1)) {}

void AudioMixer::SetVoices(std::vector<MixVoice> voices, float masterGain, bool paused) {
  // Only listed ids are copied, so the position of a voice that left is forgotten.
  std::unordered_map<uint64_t, Playhead> kept;
  for (const MixVoice& v : voices) {
    auto it = playheads_.find(v.id);
    kept[v.id] = it == playheads_.end() ? Playhead{} : it->second;
  }
  playheads_.swap(kept);
  voices_ = std::move(voices);
  masterGain_ = masterGain;
  paused_ = paused;
}

void AudioMixer::Render(float* out, int frames, int channels) {
  std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
  if (paused_) return;
  const double step = 1.0 / sampleRate_;
  for (const MixVoice& v : voices_) {
    Playhead& head = playheads_[v.id];
    if (!v.clip || v.paused || head.finished) continue;
    double length = v.clip->length();
    if (length <= 0.0) {
      head.finished = true;
      continue;
    }
    // Only the size of the pitch counts: -2 plays forward at double speed.
    double advance = step * std::fabs(v.pitch);
    for (int i = 0; i < frames && !head.finished; ++i) {
      float s = v.clip->Sample(head.seconds) * v.gain;
      for (int c = 0; c < channels; ++c) out[i * channels + c] += s;
      head.seconds += advance;
      if (head.seconds >= length) {
        if (v.loop) {
          // Keeps the overshoot so loops stay in time: 0.26 in a 0.25 s clip resumes at 0.01.
          head.seconds = std::fmod(head.seconds, length);
        } else {
          head.finished = true;
        }
      }
    }
  }
  // A soft limit keeps many voices at once from clipping harshly.
  for (int i = 0; i < frames * channels; ++i) out[i] = std::tanh(out[i] * masterGain_);
}

}  // namespace engine
