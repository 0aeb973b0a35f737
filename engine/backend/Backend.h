#pragma once

#include <memory>

namespace engine {

class AudioOutput;
class Engine;

// What the engine needs of a platform: events in, frames out, a clock.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool headless() const = 0;
  // Turns pending platform events into input events and notifications.
  virtual void PumpEvents(Engine& engine) = 0;
  // Real seconds the frame that is starting covers.
  virtual double FrameSeconds() = 0;
  // Shows the finished frame.
  virtual void Present(Engine& engine) = 0;
  // The device the mixed sound goes to; none where the platform has no audio (headless, or
  // no device could be opened), and the game runs silent.
  virtual std::unique_ptr<AudioOutput> OpenAudioOutput() = 0;
};

}  // namespace engine
