/*
 * Plays clips through the game scene's volume manager and checks the volumes that reach the audio
 * system's records or stay on the source. A test calls Start() first, which loads the scene, fills
 * vm_ and clears the records; it then makes emitters with Source() and reads the outcome through
 * Played(), the source or the stored preferences. Preferences meant for the manager must be
 * written before Start(), because its levels are already set when Start() returns. Levels run from
 * 0 to 10 and act as tenths of full volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/audio/AudioSourceHelper.h"
#include "game/core/audio/VolumeManager.h"
#include "game/dungeon/LevelCreator.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;
using game::VolumeManager;

class VolumeManagerTest : public gametest::GameSceneTest {
 protected:
  void Start() {
    StartGameScene();
    harness().Step();
    vm_ = VolumeManager::Global.get();
    ASSERT_NE(vm_, nullptr);
    // Cleared last, so that sounds made while the scene starts do not count in a test's totals.
    Audio().ClearRecords();
  }
  engine::AudioSystem& Audio() { return harness().engine().audio(); }
  // A silent emitter of its own, holding the clip.
  engine::AudioSource* Source(const std::string& name, Clip clip, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* source = go->AddComponent<engine::AudioSource>();
    // Left on, the source could start by itself and add a record that no PlaySoundEffect call
    // made.
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    go->SetActive(active);
    return source;
  }
  // Filters by clip name and returns copies in the order of the records, so a result stays usable
  // after later plays or a clear. Tests therefore give clips they want to tell apart different
  // names.
  std::vector<engine::AudioSystem::SoundRecord> Played(const std::string& clip) {
    std::vector<engine::AudioSystem::SoundRecord> played;
    for (const auto& r : Audio().records()) {
      if (r.clip == clip) played.push_back(r);
    }
    return played;
  }
  // Borrowed from the scene's global manager and null until Start() has run.
  VolumeManager* vm_ = nullptr;
};

// The expected volume is the clip's factor times level / 10. The crit clip has factor 0.5, so
// level 4 gives 0.5 * 0.4 = 0.2; bloatTap at level 5 gives 0.33 from a factor of 0.66. A clip the
// manager does not list plays at factor 1. At level 0 the sound is still recorded once, with
// volume 0.
TEST_F(VolumeManagerTest, EffectsPlayAtTheClipsFactorTimesTheLevel) {
  Start();
  vm_->clip_crit = engine::AudioClip::Create("crit");
  vm_->clip_bloatTap = engine::AudioClip::Create("bloatTap");
  struct Case {
    Clip clip;
    int level;
    float volume;
  };
  const Case cases[] = {
      {engine::AudioClip::Create("unlisted"), 10, 1.0f},
      {vm_->clip_crit, 10, 0.5f},
      {vm_->clip_crit, 4, 0.2f},
      {vm_->clip_bloatTap, 5, 0.33f},
      {vm_->clip_crit, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip->name() + " at " + std::to_string(c.level));
    // The crit clip appears in three cases, so without this the later ones would count the earlier
    // plays as well.
    Audio().ClearRecords();
    vm_->sfxLevel = c.level;
    engine::AudioSource* source = Source("Speaker", c.clip);
    // Whatever the caller asked for is replaced.
    source->SetVolume(0.01f);
    vm_->PlaySoundEffect(source);
    const auto played = Played(c.clip->name());
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NEAR(played[0].volume, c.volume, 1e-5f);
  }
}

// Covers both ways to be inactive: the emitter's own object switched off, and an emitter that is
// itself active below a parent that is switched off.
TEST_F(VolumeManagerTest, SourcesOnInactiveObjectsAreNotHeard) {
  Start();
  engine::AudioSource* off = Source("Off", engine::AudioClip::Create("off"), false);
  vm_->PlaySoundEffect(off);
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  engine::AudioSource* hidden = Source("Hidden", engine::AudioClip::Create("hidden"));
  hidden->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  vm_->PlaySoundEffect(hidden);
  EXPECT_TRUE(Audio().records().empty());
}

// Six plays within one frame use up the burst of five, and the sixth is dropped. After a tenth of
// a second one more is allowed, so of the two later calls only one is heard: 5 + 1 = 6.
TEST_F(VolumeManagerTest, CoinHitsComeInBurstsOfFive) {
  Start();
  vm_->clip_coinHitBlock = engine::AudioClip::Create("coinHitBlock");
  engine::AudioSource* source = Source("Coin", vm_->clip_coinHitBlock);
  for (int i = 0; i < 6; ++i) vm_->PlaySoundEffect(source);
  ASSERT_EQ(Played("coinHitBlock").size(), 5u) << "the sixth of a burst is dropped";
  EXPECT_NEAR(Played("coinHitBlock")[0].volume, 0.15f, 1e-5f);

  // Just over one refill period and well short of two; waiting 0.2 seconds or more could let both
  // calls through.
  harness().StepSeconds(0.11f);
  vm_->PlaySoundEffect(source);
  vm_->PlaySoundEffect(source);
  EXPECT_EQ(Played("coinHitBlock").size(), 6u) << "one more per tenth of a second";
}

// The coin clip spends its whole burst first. If both clips drew on one allowance, no landing
// sound would be heard; instead five of the seven are.
TEST_F(VolumeManagerTest, LandingSoundsHaveTheirOwnBurst) {
  Start();
  vm_->clip_coinHitBlock = engine::AudioClip::Create("coinHitBlock");
  vm_->clip_gibLand = engine::AudioClip::Create("gibLand");
  engine::AudioSource* coin = Source("Coin", vm_->clip_coinHitBlock);
  engine::AudioSource* gib = Source("Gib", vm_->clip_gibLand);
  for (int i = 0; i < 5; ++i) vm_->PlaySoundEffect(coin);
  for (int i = 0; i < 7; ++i) vm_->PlaySoundEffect(gib);
  ASSERT_EQ(Played("gibLand").size(), 5u);
  EXPECT_NEAR(Played("gibLand")[0].volume, 0.4f, 1e-5f);
}

TEST_F(VolumeManagerTest, QueuedVoicesStartOnSuccessiveFrames) {
  Start();
  engine::AudioClipShape longLine;
  // Two seconds is far longer than a frame, so the first voice is still playing when the second
  // one starts. That shows the queue hands out one clip per frame without waiting for the voice
  // before it to end.
  longLine.length = 2.0f;
  vm_->AddVoiceClipToQueue(engine::AudioClip::Create("first", longLine));
  vm_->AddVoiceClipToQueue(engine::AudioClip::Create("second", longLine));
  harness().Step();
  EXPECT_EQ(Played("first").size(), 1u);
  EXPECT_TRUE(Played("second").empty());
  harness().Step();
  EXPECT_EQ(Played("second").size(), 1u);
  EXPECT_EQ(vm_->voiceAudioSource->clip()->name(), "second") << "the second cuts the first off";
  EXPECT_TRUE(vm_->voiceClipsToPlay.empty());
}

TEST_F(VolumeManagerTest, LevelsComeFromThePreferences) {
  engine::PlayerPrefs::SetInt("MusicVolumeLevel", 3);
  // Zero is a stored level of its own and must not be taken for an absent preference, which would
  // give 10.
  engine::PlayerPrefs::SetInt("SfxVolumeLevel", 0);
  Start();
  EXPECT_EQ(vm_->musicLevel, 3);
  EXPECT_EQ(vm_->sfxLevel, 0);
}

TEST_F(VolumeManagerTest, AbsentPreferencesGiveSixAndTen) {
  Start();
  EXPECT_EQ(vm_->musicLevel, 6);
  EXPECT_EQ(vm_->sfxLevel, 10);
}

// At level 6 the source goes from 0.8 to 0.48. A second play must leave it there, not take it to
// 0.8 * 0.6 * 0.6 = 0.288. Lowering to level 5 gives 0.4, worked out from the source's first
// volume of 0.8 and not from the scaled one.
TEST_F(VolumeManagerTest, MusicIsScaledOnceAndFollowsTheLevel) {
  Start();
  engine::AudioSource* music = Source("Music", engine::AudioClip::Create("tune"));
  music->SetVolume(0.8f);
  vm_->PlayMusic(music);
  EXPECT_NEAR(music->volume(), 0.8f * 0.6f, 1e-5f);
  vm_->PlayMusic(music);
  EXPECT_NEAR(music->volume(), 0.8f * 0.6f, 1e-5f) << "a second play does not scale again";
  EXPECT_EQ(Played("tune").size(), 2u);

  vm_->LowerMusicLevel();
  EXPECT_NEAR(music->volume(), 0.8f * 0.5f, 1e-5f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicVolumeLevel"), 5);
}

// Raising at 10 and lowering at 0 leave the level as it is but still write it to the preferences.
// The fields are set directly here, so the stored values can only come from the Raise and Lower
// calls.
TEST_F(VolumeManagerTest, LevelsStopAtTheirEndsAndAreStoredAnyway) {
  Start();
  vm_->musicLevel = 10;
  vm_->RaiseMusicLevel();
  EXPECT_EQ(vm_->musicLevel, 10);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicVolumeLevel"), 10);
  // Only the music level was raised, yet the effects level is stored along with it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SfxVolumeLevel"), 10);
  vm_->sfxLevel = 0;
  vm_->LowerSfxLevel();
  EXPECT_EQ(vm_->sfxLevel, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SfxVolumeLevel"), 0);
}

TEST_F(VolumeManagerTest, ADestroyedMusicSourceIsSkippedWhenTheLevelChanges) {
  Start();
  engine::AudioSource* music = Source("Music", engine::AudioClip::Create("tune"));
  vm_->PlayMusic(music);
  engine::Object::Destroy(music->gameObject());
  // Destruction takes effect at the end of the frame, so a step is needed before the manager meets
  // a dead source. The music pointer must not be used after this.
  harness().Step();
  vm_->RaiseMusicLevel();
  EXPECT_EQ(vm_->musicLevel, 7);
}

// Lowering the effects level from 10 to 9 takes the Sfx emitter from 0.8 to 0.72, while the Music
// one keeps its 0.8. Both hang below the level creator's object and carry a helper that holds the
// type and the unscaled volume.
TEST_F(VolumeManagerTest, AmbientRoomEffectsFollowTheEffectsLevel) {
  Start();
  engine::GameObject* rooms = game::LevelCreator::GetLevelCreator()->gameObject();
  auto ambient = [&](const char* name, game::AudioSourceType type) {
    engine::AudioSource* source = Source(name, engine::AudioClip::Create(name));
    source->transform()->SetParent(rooms->transform());
    auto* helper = source->gameObject()->AddComponent<game::AudioSourceHelper>();
    helper->source = source;
    helper->type = type;
    helper->origVolume = 0.8f;
    source->SetVolume(0.8f);
    return source;
  };
  engine::AudioSource* drip = ambient("Drip", game::AudioSourceType::Sfx);
  engine::AudioSource* hum = ambient("Hum", game::AudioSourceType::Music);
  vm_->LowerSfxLevel();
  EXPECT_NEAR(drip->volume(), 0.8f * 0.9f, 1e-5f);
  EXPECT_FLOAT_EQ(hum->volume(), 0.8f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SfxVolumeLevel"), 9);
}

}  // namespace
