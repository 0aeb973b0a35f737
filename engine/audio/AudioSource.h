#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips from an object. Playback runs on game time: isPlaying() turns false once the
// clip's length divided by the pitch has passed (a looping clip plays until stopped).
class AudioSource final : public Behaviour {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  // 0..1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Playback speed; the clip lasts length / pitch.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // A muted source plays on, silently.
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // Plays the clip whenever the source becomes enabled and active.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts the clip from the beginning (again, if it was playing) and ends a pause.
  void Play();
  // Plays another clip over whatever this source plays, at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Ends everything this source plays.
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  bool paused() const { return paused_; }
  // Something of this source sounds (a paused source does not).
  bool isPlaying() const;

  void DumpFields(Fields& fields) const override;

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  bool CanPlay(const char* what) const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;

  bool paused_ = false;
};

}  // namespace engine
