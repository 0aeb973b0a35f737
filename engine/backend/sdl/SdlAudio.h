#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

// The SDL audio device. SDL calls Fill on its own thread; the mixer it reads is shared with
// the main thread's Submit under one mutex, the only state the two threads share.
class SdlAudio final : public AudioOutput {
 public:
  // Opens the default device; none (logged) when there is no audio.
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;

  void Submit(std::vector<MixVoice> voices, float masterGain, bool paused) override;

 private:
  SdlAudio(uint32_t device, int sampleRate, int channels);
  static void Fill(void* self, uint8_t* stream, int bytes);

  uint32_t device_;
  int channels_;
  std::mutex mutex_;
  AudioMixer mixer_;
};

}  // namespace engine
