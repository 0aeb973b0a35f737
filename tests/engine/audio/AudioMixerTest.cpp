/*
 * Drives the mixer without a sound device: each test hands it a list of voices, renders samples at
 * 8000 frames a second and measures them. SetVoices replaces the whole list, and the id decides
 * whether a voice continues or starts anew. Render moves the voices on, so the frames of
 * successive calls join into one sound.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::MixVoice;

constexpr int kRate = 8000;

// The buffer holds frames times channels samples, with the channels of one frame side by side.
std::vector<float> Render(AudioMixer& mixer, int frames, int channels = 1) {
  std::vector<float> out(static_cast<size_t>(frames * channels));
  mixer.Render(out.data(), frames, channels);
  return out;
}

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0.0f;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

// A tone makes one such crossing per cycle; one at the very first or last sample can be missed, so
// the tests allow a difference of one.
int RisingZeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0.0f && s[i] >= 0.0f;
  return n;
}

// A steady tone with an envelope that stays at full level.
std::shared_ptr<const AudioClip> Tone(float hz, float seconds) {
  return AudioClip::Create("Tone", {.frequency = hz,
                                    .length = seconds,
                                    .attack = 0.0f,
                                    .decay = 0.0f,
                                    .sustain = 1.0f,
                                    .release = 0.0f});
}

TEST(AudioMixerTest, ATonePlaysAtItsFrequencyTimesThePitch) {
  AudioMixer mixer(kRate);
  mixer.SetVoices({{1, Tone(200.0f, 1.0f), 1.0f, 1.0f, false, false}}, 1.0f, false);
  EXPECT_NEAR(RisingZeroCrossings(Render(mixer, kRate / 2)), 100, 1);

  AudioMixer faster(kRate);
  faster.SetVoices({{1, Tone(200.0f, 1.0f), 1.0f, 2.0f, false, false}}, 1.0f, false);
  // Pitch 2 turns 200 Hz into 400 Hz, so a quarter second holds as many cycles as the half second
  // above: 100.
  EXPECT_NEAR(RisingZeroCrossings(Render(faster, kRate / 4)), 100, 1);
}

TEST(AudioMixerTest, AVoiceEndsAfterItsLengthUnlessItLoops) {
  AudioMixer mixer(kRate);
  mixer.SetVoices({{1, Tone(200.0f, 0.25f), 1.0f, 1.0f, false, false},
                   {2, Tone(300.0f, 0.25f), 1.0f, 0.5f, true, false}},
                  1.0f, false);
  std::vector<float> out = Render(mixer, kRate);
  EXPECT_GT(Peak(out, 0, kRate / 4), 0.5f);
  // Only the looping voice sounds on, at half speed: identical every half second.
  AudioMixer alone(kRate);
  alone.SetVoices({{2, Tone(300.0f, 0.25f), 1.0f, 0.5f, true, false}}, 1.0f, false);
  std::vector<float> loopOnly = Render(alone, kRate);
  // Voice 1 lasts 0.25 s, which is 2000 frames, so from frame 2001 on the two outputs must agree.
  for (size_t i = kRate / 4 + 1; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], loopOnly[i]) << i;
  // At half speed the 0.25 s clip takes 4000 frames a round, so frame 4017 repeats frame 17.
  EXPECT_NEAR(loopOnly[kRate / 2 + 17], loopOnly[17], 1e-3f);
}

TEST(AudioMixerTest, AVoiceKeptInTheListPlaysOnWithoutRestarting) {
  auto clip = Tone(210.0f, 1.0f);
  AudioMixer whole(kRate);
  whole.SetVoices({{7, clip, 1.0f, 1.0f, false, false}}, 1.0f, false);
  std::vector<float> once = Render(whole, 400);

  AudioMixer split(kRate);
  split.SetVoices({{7, clip, 1.0f, 1.0f, false, false}}, 1.0f, false);
  std::vector<float> first = Render(split, 150);
  // Setting the list again under id 7 keeps the voice's place, so 150 and 250 frames joined equal
  // the 400 rendered at once.
  split.SetVoices({{7, clip, 1.0f, 1.0f, false, false}}, 1.0f, false);
  std::vector<float> second = Render(split, 250);
  first.insert(first.end(), second.begin(), second.end());
  EXPECT_EQ(first, once);

  // Leaving the list stops it; coming back under the same id starts over.
  split.SetVoices({}, 1.0f, false);
  EXPECT_EQ(Peak(Render(split, 100)), 0.0f);
  split.SetVoices({{7, clip, 1.0f, 1.0f, false, false}}, 1.0f, false);
  EXPECT_EQ(Render(split, 150), std::vector<float>(once.begin(), once.begin() + 150));
}

TEST(AudioMixerTest, PauseMuteAndMasterGainSilenceTheOutput) {
  auto clip = Tone(200.0f, 1.0f);
  const struct {
    float gain;
    float master;
    bool voicePaused;
    bool allPaused;
  } silent[] = {{0.0f, 1.0f, false, false},
                {1.0f, 0.0f, false, false},
                {1.0f, 1.0f, true, false},
                {1.0f, 1.0f, false, true}};
  // Each row changes just one setting of a voice that would otherwise sound.
  for (const auto& c : silent) {
    AudioMixer mixer(kRate);
    mixer.SetVoices({{1, clip, c.gain, 1.0f, false, c.voicePaused}}, c.master, c.allPaused);
    EXPECT_EQ(Peak(Render(mixer, 200)), 0.0f);
  }
}

TEST(AudioMixerTest, EveryChannelGetsTheSameSampleAndManyVoicesNeverClip) {
  auto clip = Tone(200.0f, 1.0f);
  std::vector<MixVoice> voices;
  for (uint64_t id = 1; id <= 12; ++id) voices.push_back({id, clip, 1.0f, 1.0f, false, false});
  AudioMixer mixer(kRate);
  mixer.SetVoices(voices, 1.0f, false);
  std::vector<float> stereo = Render(mixer, 300, 2);
  for (size_t i = 0; i < stereo.size(); i += 2) ASSERT_EQ(stereo[i], stereo[i + 1]);
  EXPECT_LE(Peak(stereo), 1.0f);
  // Twelve full voices add up to far more than 1, so the output is held down, yet it must stay
  // loud.
  EXPECT_GT(Peak(stereo), 0.9f);
}

}  // namespace
