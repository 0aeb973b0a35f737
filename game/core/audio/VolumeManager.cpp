/*
 * Sets volumes from a music level and an effects level, both in tenths, and starts the sounds.
 * Effects and queued voice clips share PlaySoundEffect, which applies a factor per clip and drops
 * excess starts of two clips, while Update lets their counts fall. PlayMusic records each source's
 * first volume, from which later level changes are computed. Raising or lowering a level applies
 * it to the existing sources and then saves both levels.
 */
#include "game/core/audio/VolumeManager.h"
#include "game/core/saves/PrefKeys.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioSourceHelper.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/dungeon/LevelCreator.h"

namespace game {
namespace {

constexpr const char* kMusicLevelKey = PrefKeys::MusicVolumeLevel.key;
constexpr const char* kSfxLevelKey = PrefKeys::SfxVolumeLevel.key;
// A level is tenths of full volume.
constexpr float kLevelStep = 0.1f;

}  // namespace

engine::Ref<VolumeManager> VolumeManager::Global;

void VolumeManager::Awake() {
  Global = this;
  // The scene gives the voices no emitter of their own; one on this object will do.
  if (!voiceAudioSource) {
    voiceAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    voiceAudioSource->SetPlayOnAwake(false);
  }
}

void VolumeManager::Start() {
  // A missing key leaves these defaults: six tenths for music, full for effects.
  musicLevel = kDefaultMusicLevel;
  sfxLevel = kMaxLevel;
  // Stored levels are taken as they are, without a range check.
  if (engine::PlayerPrefs::HasKey(kMusicLevelKey)) {
    musicLevel = engine::PlayerPrefs::GetInt(kMusicLevelKey);
  }
  if (engine::PlayerPrefs::HasKey(kSfxLevelKey)) {
    sfxLevel = engine::PlayerPrefs::GetInt(kSfxLevelKey);
  }
}

// Compares pointers, so a clip matches by identity; another loaded copy of the same sound would
// get 1.0.
float VolumeManager::FactorOf(const Clip& clip) const {
  // A null clip has to leave here, or it would equal the first clip member that is unset and take
  // its factor.
  if (!clip) return 1.0f;
  const struct {
    const Clip& clip;
    float factor;
  } table[] = {
      {clip_crit, 0.5f},
      {clip_corkLanding, 0.8f},
      {clip_coinHitBlock, 0.15f},
      {clip_elevatorFootstep, 0.33f},
      {clip_gibLand, 0.4f},
      {clip_heroFootstep2, 0.5f},
      {clip_iceWandBoltSpawn, 0.3f},
      {clip_pinwheelAboutFace, 0.8f},
      {clip_pinwheelHit, 0.8f},
      {clip_rocketLauncherExplosion, 0.65f},
      {clip_shieldDown, 0.25f},
      {clip_shieldUp, 0.25f},
      {clip_weaponWheelSlotSelect, 0.5f},
      {clip_zaerieBounce, 0.25f},
      {clip_zaerieBuzz, 0.3f},
      {clip_bloatJump, 0.5f},
      {clip_bloatTap, 0.66f},
      {clip_shrineStoneHeartbeat, 0.5f},
  };
  for (const auto& entry : table) {
    if (entry.clip == clip) return entry.factor;
  }
  return 1.0f;
}

void VolumeManager::PlaySoundEffectThrough(VolumeManager* vm, engine::AudioSource* source) {
  if (!source) return;
  if (!vm) vm = Global.get();
  if (vm) {
    vm->PlaySoundEffect(source);
  } else {
    // Plays at whatever volume the source has, with no level, factor or burst limit.
    source->Play();
  }
}

void VolumeManager::PlaySoundEffect(engine::AudioSource* source) {
  if (!source || !source->gameObject()->activeSelf()) return;
  const Clip& clip = source->clip();
  const float factor = FactorOf(clip);

  int32_t* counter = nullptr;
  // The test for null keeps a source without a clip from matching an unset member and using up its
  // count.
  if (clip && clip == clip_coinHitBlock) counter = &coinHitSoundsPlaying;
  if (clip && clip == clip_gibLand) counter = &gibLandingSoundsPlaying;
  if (counter) {
    // Counts starts, not sounds still playing: five coin hits at once fill the counter, the sixth
    // is dropped, and one decay step makes room for one more.
    if (*counter >= kBurstLimit) return;
    ++*counter;
  }

  // A source under an inactive parent is not heard; a limited clip still counts.
  if (!source->gameObject()->activeInHierarchy()) return;
  // Overwrites the source's earlier volume. A crit at level 8 plays at 0.5 * 8 * 0.1 = 0.4.
  source->SetVolume(factor * static_cast<float>(sfxLevel) * kLevelStep);
  source->Play();
}

void VolumeManager::Update() {
  if (engine::Time::time() < nextDecreaseTime) return;
  // Counted from now and not from the missed time, so a long frame still takes only one off each
  // counter. A full counter needs five steps, about half a second, to empty.
  nextDecreaseTime = engine::Time::time() + kBurstDecayInterval;
  if (coinHitSoundsPlaying > 0) --coinHitSoundsPlaying;
  if (gibLandingSoundsPlaying > 0) --gibLandingSoundsPlaying;
}

void VolumeManager::LateUpdate() {
  // Without a voice source the queue is kept; otherwise the front clip leaves it even if
  // PlaySoundEffect then declines to start it.
  if (voiceClipsToPlay.empty() || !voiceAudioSource) return;
  voiceAudioSource->SetClip(voiceClipsToPlay.front());
  voiceClipsToPlay.erase(voiceClipsToPlay.begin());
  PlaySoundEffect(voiceAudioSource.get());
}

void VolumeManager::PlayMusic(engine::AudioSource* source) {
  if (!source) return;
  const bool registered = std::any_of(
      musicAudioSources.begin(), musicAudioSources.end(),
      [source](const engine::Ref<engine::AudioSource>& s) { return s.get() == source; });
  if (!registered) {
    musicAudioSources.emplace_back(source);
    // Must be recorded before the scaling below, or later level changes would scale twice. A
    // source at 0.5 with level 6 stores 0.5 and plays at 0.5 * 6 * 0.1 = 0.3.
    origMusicVolumes.push_back(source->volume());
    source->SetVolume(source->volume() * static_cast<float>(musicLevel) * kLevelStep);
  }
  source->Play();
}

void VolumeManager::AddVoiceClipToQueue(Clip clip) {
  voiceClipsToPlay.push_back(std::move(clip));
}

// Computes from the recorded volume, not the current one, so a level lowered to 0 and raised again
// restores the loudness. The two vectors are paired by index; a null source is skipped but keeps
// its slot.
void VolumeManager::ApplyMusicLevel() {
  for (size_t i = 0; i < musicAudioSources.size() && i < origMusicVolumes.size(); ++i) {
    if (engine::AudioSource* source = musicAudioSources[i].get()) {
      source->SetVolume(static_cast<float>(musicLevel) * kLevelStep * origMusicVolumes[i]);
    }
  }
}

// Reaches only the ambient sources under the level creator. Other effects need no pass here,
// because PlaySoundEffect reads sfxLevel at each start.
void VolumeManager::ApplySfxLevel() {
  LevelCreator* sequencer = LevelCreator::GetLevelCreator();
  if (!sequencer) return;
  for (AudioSourceHelper* helper :
       sequencer->gameObject()->GetComponentsInChildren<AudioSourceHelper>(true)) {
    if (helper->type != AudioSourceType::Sfx || !helper->source) continue;
    helper->source->SetVolume(static_cast<float>(sfxLevel) * kLevelStep * helper->origVolume);
  }
}

// At the maximum the level stays put, but it is still applied and saved.
void VolumeManager::RaiseMusicLevel() {
  musicLevel = std::min(musicLevel + 1, kMaxLevel);
  ApplyMusicLevel();
  SavePrefs();
}

void VolumeManager::LowerMusicLevel() {
  musicLevel = std::max(musicLevel - 1, 0);
  ApplyMusicLevel();
  SavePrefs();
}

void VolumeManager::RaiseSfxLevel() {
  sfxLevel = std::min(sfxLevel + 1, kMaxLevel);
  ApplySfxLevel();
  SavePrefs();
  // A sample of the new level.
  if (Hero* hero = Hero::GetHero()) PlaySoundEffect(hero->keyPickupSound.get());
}

void VolumeManager::LowerSfxLevel() {
  sfxLevel = std::max(sfxLevel - 1, 0);
  ApplySfxLevel();
  SavePrefs();
  // Comes after the level has changed so that the sample is heard at the new one; at level 0 its
  // volume is 0.
  if (Hero* hero = Hero::GetHero()) PlaySoundEffect(hero->keyPickupSound.get());
}

void VolumeManager::DumpFields(engine::Fields& f) const {
  f.Add("musicLevel", musicLevel);
  f.Add("sfxLevel", sfxLevel);
  f.Add("musicSources", static_cast<int>(musicAudioSources.size()));
  if (!musicAudioSources.empty() && musicAudioSources.front()) {
    f.Add("firstMusicVolume", musicAudioSources.front()->volume());
  }
}

// Writes both levels whichever one changed, and before SavePlayerPrefs so that this save includes
// them.
void VolumeManager::SavePrefs() {
  engine::PlayerPrefs::SetInt(kMusicLevelKey, musicLevel);
  engine::PlayerPrefs::SetInt(kSfxLevelKey, sfxLevel);
  PlayerPrefsManager::SavePlayerPrefs();
}

}  // namespace game
