/*
 * Keeps the playing voices and how far each has run. Sources add and remove voices through Play,
 * PlayOneShot and Stop; BeginFrame advances them by game time and drops the finished ones, and
 * EndFrame sends a snapshot of the rest to the output. Volume, pitch, loop and mute are read from
 * the source again each frame, so changes reach sounds already playing.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Float sums of frame lengths land a hair short of a clip's end; this much counts as done.
constexpr double kEndSlack = 1e-6;

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  output_ = engine.backend().OpenAudioOutput();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSystem::Play(AudioSource& source) {
  // One-shots stay, so restarting the main clip does not cut them off. This runs before Start
  // checks the clip, so Play without a clip still ends the old voice.
  std::erase_if(voices_, [&](const Voice& v) { return !v.oneShot && v.source.get() == &source; });
  Start(source, source.clip(), 1.0f, false);
}

void AudioSystem::PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                              float volumeScale) {
  Start(source, std::move(clip), volumeScale, true);
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                        float volumeScale, bool oneShot) {
  if (!clip) return;
  if (!output_ && keepRecords_) {
    records_.push_back({clip->name(), source.gameObject() ? source.gameObject()->name() : "",
                        source.volume() * volumeScale, source.pitch(), engine_.time().time, oneShot,
                        !oneShot && source.loop(), source.mute()});
  }
  voices_.push_back(
      {nextVoiceId_++, Ref<AudioSource>(&source), std::move(clip), volumeScale, oneShot});
}

void AudioSystem::Stop(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source.get() == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  if (source.paused()) return false;
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source.get() == &source; });
}

bool AudioSystem::Finished(const Voice& v) const {
  AudioSource* source = v.source.get();
  if (!source) return true;
  // elapsed is not wrapped for loops, so switching loop off after the first pass ends the voice at
  // the next BeginFrame.
  if (!v.oneShot && source->loop()) return false;
  return v.elapsed + kEndSlack >= v.clip->length();
}

void AudioSystem::BeginFrame() {
  double dt = engine_.time().deltaTime;
  for (Voice& v : voices_) {
    AudioSource* source = v.source.get();
    if (!source || listenerPaused_ || source->paused()) continue;
    // At pitch 2 a 1/60 s frame adds 1/30 s, so a 0.25 s clip ends on the eighth frame.
    v.elapsed += dt * std::fabs(source->pitch());
  }
  std::erase_if(voices_, [&](const Voice& v) { return Finished(v); });
}

void AudioSystem::EndFrame() {
  if (!output_) return;
  std::vector<MixVoice> mix;
  mix.reserve(voices_.size());
  for (const Voice& v : voices_) {
    const AudioSource* s = v.source.get();
    if (!s) continue;
    mix.push_back({v.id, v.clip, s->mute() ? 0.0f : s->volume() * v.volumeScale, s->pitch(),
                   !v.oneShot && s->loop(), s->paused()});
  }
  // An empty list is submitted too, so the output learns that the last voice has ended.
  output_->Submit(std::move(mix), listenerVolume_ * kOutputGain, listenerPaused_);
}

}  // namespace engine
