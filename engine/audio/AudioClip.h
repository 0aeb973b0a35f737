#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class AudioWaveform { Sine, Square, Triangle, Saw, Noise };

// How a clip sounds: a tone or noise with a frequency that may slide, shaped by an
// attack-decay-sustain-release envelope. The defaults make a short soft blip.
struct AudioClipShape {
  AudioWaveform waveform = AudioWaveform::Sine;
  // Hz at the start; for noise, how often the noise changes value.
  float frequency = 440.0f;
  // Hz at the end; 0 keeps the start frequency.
  float endFrequency = 0.0f;
  // Seconds at pitch 1.
  float length = 0.25f;
  // Seconds up to full level.
  float attack = 0.01f;
  // Seconds from full level down to the sustain level.
  float decay = 0.05f;
  // Level held until the release.
  float sustain = 0.7f;
  // Seconds fading to silence at the end.
  float release = 0.08f;
  float gain = 1.0f;
};

// A named sound that the synthesiser generates; game data shares clips as
// std::shared_ptr<const AudioClip>.
class AudioClip {
 public:
  AudioClip(std::string name, AudioClipShape shape);
  static std::shared_ptr<const AudioClip> Create(std::string name, AudioClipShape shape = {});

  const std::string& name() const { return name_; }
  // Seconds at pitch 1.
  float length() const { return shape_.length; }
  float frequency() const { return shape_.frequency; }
  const AudioClipShape& shape() const { return shape_; }

  // The level of the envelope t seconds into the clip, 0..1.
  float Envelope(double t) const;
  // The sample t seconds into the clip (at pitch 1), -gain..gain; the same t always gives the
  // same sample, noise included.
  float Sample(double t) const;

 private:
  std::string name_;
  AudioClipShape shape_;
  uint64_t noiseSeed_;
};

}  // namespace engine
