#pragma once

namespace engine {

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
};

}  // namespace engine
