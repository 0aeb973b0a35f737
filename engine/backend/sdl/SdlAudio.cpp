#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// CD rate and a short buffer (chosen: about 12 ms of latency at that rate).
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("No audio: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudio> audio(new SdlAudio(0, kSampleRate, 2));
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &SdlAudio::Fill;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  audio->device_ = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (audio->device_ == 0) {
    LogWarning(std::string("No audio device: ") + SDL_GetError());
    return nullptr;
  }
  // The device opens paused, so nothing reads the mixer before it matches the device.
  audio->channels_ = have.channels;
  audio->mixer_ = AudioMixer(have.freq);
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::SdlAudio(uint32_t device, int sampleRate, int channels)
    : device_(device), channels_(channels), mixer_(sampleRate) {}

SdlAudio::~SdlAudio() {
  // Closing waits for a running callback, so the mixer outlives every Fill.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::Submit(std::vector<MixVoice> voices, float masterGain, bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  mixer_.SetVoices(std::move(voices), masterGain, paused);
}

void SdlAudio::Fill(void* self, uint8_t* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  int frames = bytes / static_cast<int>(sizeof(float) * static_cast<size_t>(audio->channels_));
  std::lock_guard<std::mutex> lock(audio->mutex_);
  audio->mixer_.Render(reinterpret_cast<float*>(stream), frames, audio->channels_);
}

}  // namespace engine
