/*
 * Checks when a source counts as playing and what the audio system records of it, with a harness
 * that steps the engine frame by frame. Each test starts with one source holding a half-second
 * clip in an empty scene. The tests let time pass through h.Step, so durations are exact frame
 * counts: 0.5 s at 60 frames a second is 30.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// Half a second: 30 frames of 1/60 s.
constexpr float kClipLength = 0.5f;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // The scene already runs when the clip is set; the tests count on no sound before they call
    // Play.
    source->SetClip(clip);
  }
  const std::vector<engine::AudioSystem::SoundRecord>& records() {
    return h.engine().audio().records();
  }
  // Frames until the source falls silent (at most limit).
  int FramesUntilSilent(int limit = 1000) {
    // Asks before it steps, so a source that is already silent answers 0; an answer equal to the
    // limit means it still plays.
    for (int n = 0; n < limit; ++n) {
      if (!source->isPlaying()) return n;
      h.Step();
    }
    return limit;
  }

  engine::testing::Harness h;
  std::shared_ptr<const AudioClip> clip =
      AudioClip::Create("Blip", {.frequency = 660.0f, .length = kClipLength});
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayingIsRecordedWithClipVolumePitchAndTime) {
  h.Step(6);
  source->SetVolume(0.6f);
  source->SetPitch(1.2f);
  source->Play();
  ASSERT_EQ(records().size(), 1u);
  const auto& r = records()[0];
  EXPECT_EQ(r.clip, "Blip");
  EXPECT_EQ(r.source, "Speaker");
  EXPECT_FLOAT_EQ(r.volume, 0.6f);
  EXPECT_FLOAT_EQ(r.pitch, 1.2f);
  EXPECT_NEAR(r.time, 0.1, 1e-6);
  EXPECT_FALSE(r.oneShot);
}

TEST_F(AudioSourceTest, WithoutRecordsKeptASoundStillPlaysItsLength) {
  h.engine().audio().SetKeepRecords(false);
  source->Play();
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(FramesUntilSilent(), 30);
}

TEST_F(AudioSourceTest, IsPlayingLastsTheClipLengthOverThePitch) {
  // The 30 frames are divided by the size of the pitch, so 0.5 gives 60; a negative pitch takes as
  // long as its positive twin.
  const std::pair<float, int> cases[] = {{1.0f, 30}, {2.0f, 15}, {0.5f, 60}, {-1.0f, 30}};
  for (auto [pitch, frames] : cases) {
    source->SetPitch(pitch);
    source->Play();
    EXPECT_EQ(FramesUntilSilent(), frames) << "pitch " << pitch;
  }
}

TEST_F(AudioSourceTest, PlayRestartsAndLoopPlaysUntilStopped) {
  source->Play();
  h.Step(20);
  source->Play();
  // A restart gives the full 30 frames, not the 10 that were left.
  EXPECT_EQ(FramesUntilSilent(), 30);

  source->SetLoop(true);
  source->Play();
  h.Step(200);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopEndsThemAll) {
  auto longClip = AudioClip::Create("Drone", {.length = 2.0f});
  source->SetVolume(0.5f);
  source->PlayOneShot(longClip, 0.4f);
  // A null clip adds no record and only leaves a message in the log.
  source->PlayOneShot(nullptr);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_TRUE(records()[0].oneShot);
  // The one-shot's own volume is scaled by that of the source: 0.4 times 0.5.
  EXPECT_FLOAT_EQ(records()[0].volume, 0.2f);
  EXPECT_TRUE(h.LogContains("PlayOneShot"));

  source->Play();
  EXPECT_EQ(h.engine().audio().voiceCount(), 2);
  h.Step(30);
  // The clip is over; the one-shot still sounds.
  EXPECT_TRUE(source->isPlaying());
  // The 0.5 s clip ended after its 30 frames, while the one-shot runs for 120.
  EXPECT_EQ(h.engine().audio().voiceCount(), 1);
  source->Stop();
  EXPECT_EQ(h.engine().audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, APausedSourceHoldsItsPlaceUntilUnpaused) {
  source->Play();
  h.Step(10);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  h.Step(100);
  source->UnPause();
  // Paused frames do not count: 10 of 30 were played, so 20 remain.
  EXPECT_EQ(FramesUntilSilent(), 20);
}

TEST_F(AudioSourceTest, TheListenerPauseFreezesEverySourceAndTimeScaleZeroToo) {
  source->Play();
  h.Step(10);
  engine::AudioListener::SetPause(true);
  h.Step(100);
  // Unlike the source's own Pause, the listener's pause leaves isPlaying true.
  EXPECT_TRUE(source->isPlaying());
  engine::AudioListener::SetPause(false);
  engine::Time::SetTimeScale(0.0f);
  h.Step(100);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(FramesUntilSilent(), 20);
}

TEST_F(AudioSourceTest, ListenerVolumeIsHeldToOneAndZero) {
  engine::AudioListener::SetVolume(1.5f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  engine::AudioListener::SetVolume(-2.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  source->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceComesAlive) {
  h.engine().scenes().Register("Music", [this] {
    auto* s = GameObject::Create("Radio")->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetLoop(true);
  });
  h.StartScene("Music");
  // Nothing here calls Play, so this record can only come from the source starting itself.
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].source, "Radio");
  EXPECT_TRUE(records()[0].loop);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceEndsItsSound) {
  source->SetLoop(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  // Play on a disabled source is refused, so the count stays at the one from before.
  EXPECT_EQ(records().size(), 1u);
  EXPECT_TRUE(h.LogContains("disabled audio source"));

  source->SetEnabled(true);
  source->Play();
  engine::Object::Destroy(source->gameObject());
  // The object need not be gone at once; these frames let the destruction finish.
  h.Step(2);
  EXPECT_EQ(h.engine().audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, AMutedSourcePlaysOnSilently) {
  source->SetMute(true);
  source->Play();
  EXPECT_TRUE(records()[0].muted);
  EXPECT_EQ(FramesUntilSilent(), 30);
}

}  // namespace
