#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Engine;

// The engine's audio: every playing voice, advanced on game time at the start of each frame,
// handed to the audio device at the end of it. Without a device (headless) it records what
// was played instead.
class AudioSystem final : public EngineModule {
 public:
  // Every source plays this much quieter than full scale (chosen, so the synthesiser's tones
  // never startle).
  static constexpr float kOutputGain = 0.25f;

  struct SoundRecord {
    std::string clip;
    // The playing object's name.
    std::string source;
    // Source volume times the one-shot scale.
    float volume;
    float pitch;
    // Game time when it started.
    double time;
    bool oneShot;
    bool loop;
    bool muted;
  };

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

  // Called by AudioSource.
  void Play(AudioSource& source);
  void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  // What was played, oldest first; kept only while there is no audio device, and only when
  // asked (tests read it; a long headless run that measures what the game holds does not).
  const std::vector<SoundRecord>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  void SetKeepRecords(bool keep) { keepRecords_ = keep; }
  int voiceCount() const { return static_cast<int>(voices_.size()); }
  bool hasOutput() const { return output_ != nullptr; }

  void BeginFrame() override;
  void EndFrame() override;

 private:
  struct Voice {
    uint64_t id;
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    float volumeScale;
    bool oneShot;
    // Clip seconds played so far (pitch included).
    double elapsed = 0.0;
  };
  void Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
             bool oneShot);
  bool Finished(const Voice& v) const;

  Engine& engine_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<Voice> voices_;
  uint64_t nextVoiceId_ = 1;
  std::vector<SoundRecord> records_;
  bool keepRecords_ = true;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
};

}  // namespace engine
