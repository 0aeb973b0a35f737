#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class MyUI;

// Every sound effect of the game plays through here: the player's effects level and a fixed
// loudness per clip set its volume, and the two noisiest sounds come in limited bursts. Music
// sources are registered once and rescaled when the music level changes; voice clips wait in
// a queue and start one per frame.
class VolumeManager : public engine::Behaviour {
  ENGINE_COMPONENT(VolumeManager)

 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static constexpr int kMaxLevel = 10;
  static constexpr int kDefaultMusicLevel = 6;
  // Bursts of the limited clips: a sixth start is dropped until the counters drop.
  static constexpr int kBurstLimit = 5;
  // Game seconds between two drops of the burst counters.
  static constexpr float kBurstDecayInterval = 0.1f;

  static engine::Ref<VolumeManager> Global;

  int32_t musicLevel = kDefaultMusicLevel;
  int32_t sfxLevel = kMaxLevel;
  std::vector<engine::Ref<engine::AudioSource>> musicAudioSources;
  std::vector<engine::Ref<engine::AudioSource>> soundEffectAudioSources;
  // The volume each music source had when it was registered, same index.
  std::vector<float> origMusicVolumes;
  std::vector<float> origSoundEffectVolumes;
  // Its hero's key-pickup sound is the sample of a new effects level.
  engine::Ref<MyUI> ui;
  Clip clip_shrineStoneHeartbeat;
  Clip clip_crit;
  Clip clip_coinHitBlock;
  Clip clip_corkLanding;
  Clip clip_elevatorFootstep;
  Clip clip_gibLand;
  Clip clip_iceWandBoltSpawn;
  Clip clip_rocketLauncherExplosion;
  Clip clip_heroFootstep2;
  Clip clip_pinwheelAboutFace;
  Clip clip_pinwheelHit;
  Clip clip_shieldUp;
  Clip clip_shieldDown;
  Clip clip_weaponWheelSlotSelect;
  Clip clip_zaerieBounce;
  Clip clip_zaerieBuzz;
  Clip clip_bloatJump;
  Clip clip_bloatTap;
  // Leaky counters of the two limited clips.
  int32_t coinHitSoundsPlaying = 0;
  int32_t gibLandingSoundsPlaying = 0;
  // Game time of the counters' next drop.
  float nextDecreaseTime = 0.0f;
  std::vector<Clip> voiceClipsToPlay;
  engine::Ref<engine::AudioSource> voiceAudioSource;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& f) const override;

  void PlaySoundEffect(engine::AudioSource* source);
  // Plays the effect through the given manager, else the scene's, else straight from the
  // source when there is no manager at all (a bare test scene).
  static void PlaySoundEffectThrough(VolumeManager* vm, engine::AudioSource* source);
  void PlayMusic(engine::AudioSource* source);
  void AddVoiceClipToQueue(Clip clip);
  void RaiseMusicLevel();
  void LowerMusicLevel();
  void RaiseSfxLevel();
  void LowerSfxLevel();
  void SavePrefs();

  // The clip's loudness as an effect; any clip not listed plays at full level.
  float FactorOf(const Clip& clip) const;

 private:
  void ApplyMusicLevel();
  void ApplySfxLevel();
};

}  // namespace game
