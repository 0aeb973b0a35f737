/*
 * Holds one source's playback settings and passes play and stop requests to the current engine's
 * AudioSystem, which keeps the voices. Play and PlayOneShot must pass CanPlay first; Stop need
 * not, so OnDisable can still silence the source. The pause is a flag kept here that Play and Stop
 * clear and PlayOneShot leaves alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Pitch is held to this range (chosen: the span engines of this kind allow).
constexpr float kMinPitch = -3.0f;
constexpr float kMaxPitch = 3.0f;

AudioSystem* Audio() {
  Engine* e = Engine::Current();
  return e ? &e->audio() : nullptr;
}

}  // namespace

// Leaves out paused_, so a copy starts unpaused whatever state the original is in.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, so non-finite values are caught first; infinity gives 0
  // here, not 1.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}

bool AudioSource::CanPlay(const char* what) const {
  // Without an engine the refusal is silent; a disabled source logs a warning.
  if (!Audio()) return false;
  if (!isActiveAndEnabled()) {
    LogWarning(std::string("Cannot ") + what + " a disabled audio source on " + name());
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  paused_ = false;
  Audio()->Play(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    LogWarning("PlayOneShot was called with no clip on " + name());
    return;
  }
  if (!CanPlay("play a one-shot on")) return;
  // The scale has no upper limit: 2 on a source at volume 0.5 gives 1.
  float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  Audio()->PlayOneShot(*this, std::move(clip), scale);
}

void AudioSource::Stop() {
  paused_ = false;
  if (AudioSystem* audio = Audio()) audio->Stop(*this);
}

bool AudioSource::isPlaying() const {
  AudioSystem* audio = Audio();
  return audio && audio->IsPlaying(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::DumpFields(Fields& fields) const {
  fields.Add("clip", clip_ ? clip_->name() : std::string());
  fields.Add("volume", volume_);
  fields.Add("pitch", pitch_);
  fields.Add("loop", loop_);
  fields.Add("mute", mute_);
  fields.Add("isPlaying", isPlaying());
}

}  // namespace engine
