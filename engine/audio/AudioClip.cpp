/*
 * Computes a sound's samples from a shape of numbers instead of stored audio. The constructor
 * cleans that shape once, and Sample relies on this: it asks Envelope for the loudness, turns time
 * into cycles, and the fraction of a cycle into a wave value. A sample depends only on its time
 * and the clip's fixed state, so times may be asked in any order.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A well-mixed 64-bit hash, so noise is the same on every run and machine.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// FNV-1a, so each noise clip has its own noise.
uint64_t NameSeed(const std::string& name) {
  uint64_t h = 14695981039346656037ull;
  // The unsigned char keeps bytes above 127 from sign-extending, so a name hashes alike
  // everywhere.
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

float NonNegative(float v) {
  return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

AudioClip::AudioClip(std::string name, AudioClipShape shape)
    : name_(std::move(name)), shape_(shape), noiseSeed_(NameSeed(name_)) {
  shape_.frequency = NonNegative(shape_.frequency);
  shape_.endFrequency = NonNegative(shape_.endFrequency);
  shape_.length = NonNegative(shape_.length);
  shape_.attack = NonNegative(shape_.attack);
  shape_.decay = NonNegative(shape_.decay);
  shape_.release = NonNegative(shape_.release);
  shape_.sustain = std::clamp(NonNegative(shape_.sustain), 0.0f, 1.0f);
  shape_.gain = NonNegative(shape_.gain);
  // True for a negative, infinite or NaN length, since NaN differs from everything.
  if (shape_.length != shape.length) {
    LogWarning("Audio clip " + name_ + " has a bad length; it is silent.");
  }
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, AudioClipShape shape) {
  return std::make_shared<const AudioClip>(std::move(name), shape);
}

float AudioClip::Envelope(double t) const {
  const AudioClipShape& s = shape_;
  if (t < 0.0 || t >= s.length) return 0.0f;
  double level = s.sustain;
  if (t < s.attack) {
    level = t / s.attack;
  } else if (t < s.attack + s.decay) {
    // With attack 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 0.75. A zero attack or decay never
    // reaches its division.
    level = 1.0 + (s.sustain - 1.0) * (t - s.attack) / s.decay;
  }
  double untilEnd = s.length - t;
  // Release scales whatever level was reached, even mid-attack, so the clip fades towards zero at
  // its end.
  if (untilEnd < s.release) level *= untilEnd / s.release;
  return static_cast<float>(level);
}

float AudioClip::Sample(double t) const {
  float level = Envelope(t);
  if (level <= 0.0f) return 0.0f;
  const AudioClipShape& s = shape_;
  double f0 = s.frequency;
  // An end frequency of zero means no slide.
  double f1 = s.endFrequency > 0.0f ? s.endFrequency : s.frequency;
  // Cycles so far under a linear slide from f0 to f1.
  double cycles = f0 * t + (f1 - f0) * t * t / (2.0 * s.length);
  double phase = cycles - std::floor(cycles);
  double v = 0.0;
  switch (s.waveform) {
    case AudioWaveform::Sine:
      v = std::sin(2.0 * std::numbers::pi * phase);
      break;
    case AudioWaveform::Square:
      v = phase < 0.5 ? 1.0 : -1.0;
      break;
    case AudioWaveform::Triangle:
      v = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
      break;
    case AudioWaveform::Saw:
      v = 2.0 * phase - 1.0;
      break;
    case AudioWaveform::Noise: {
      uint64_t step = static_cast<uint64_t>(std::max(0.0, std::floor(cycles)));
      // One value is held per cycle; the top 53 bits fit a double exactly and map to -1 up to just
      // below 1.
      v = static_cast<double>(Mix(step ^ noiseSeed_) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
      break;
    }
  }
  return static_cast<float>(v) * level * s.gain;
}

}  // namespace engine
