/*
 * Checks how a clip's shape becomes sound: the envelope over time, noise that depends on the
 * clip's name, and out-of-range shape values that are corrected when the clip is made.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::AudioClip;
using engine::AudioWaveform;

TEST(AudioClipTest, TheEnvelopeRisesDecaysHoldsAndFadesToSilenceAtTheEnd) {
  AudioClip clip("Hit",
                 {.length = 1.0f, .attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
  // The peak comes at 0.1 s and the sustain level at 0.2 s. The release fills the last 0.2 s, so
  // at 0.9 s half of 0.5 is left.
  const std::pair<double, float> levels[] = {
      {-0.1, 0.0f}, {0.0, 0.0f},  {0.05, 0.5f}, {0.1, 1.0f}, {0.15, 0.75f},
      {0.5, 0.5f},  {0.9, 0.25f}, {1.0, 0.0f},  {1.5, 0.0f},
  };
  for (auto [t, level] : levels) EXPECT_NEAR(clip.Envelope(t), level, 1e-5f) << t;
}

TEST(AudioClipTest, NoiseIsTheSameEveryTimeButDiffersBetweenClips) {
  AudioClip a("Hiss", {.waveform = AudioWaveform::Noise, .frequency = 4000.0f, .length = 1.0f});
  AudioClip b("Crackle", {.waveform = AudioWaveform::Noise, .frequency = 4000.0f, .length = 1.0f});
  int differ = 0;
  for (int i = 0; i < 200; ++i) {
    double t = 0.2 + i / 8000.0;
    // A clip built anew with the same name and shape must give the same samples.
    EXPECT_EQ(a.Sample(t), AudioClip("Hiss", a.shape()).Sample(t));
    EXPECT_LE(std::fabs(a.Sample(t)), 1.0f);
    differ += a.Sample(t) != b.Sample(t);
  }
  EXPECT_GT(differ, 150);
}

TEST(AudioClipTest, BadShapesAreMadeSafeAndSilent) {
  AudioClip clip(
      "Broken",
      {.frequency = -5.0f, .length = std::numeric_limits<float>::quiet_NaN(), .sustain = 4.0f});
  EXPECT_EQ(clip.length(), 0.0f);
  EXPECT_EQ(clip.frequency(), 0.0f);
  EXPECT_EQ(clip.shape().sustain, 1.0f);
  EXPECT_EQ(clip.Sample(0.0), 0.0f);
}

}  // namespace
