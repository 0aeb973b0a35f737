#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/backend/Backend.h"

namespace engine {

// No window, no audio device: every frame lasts exactly frameLength, so runs repeat exactly.
class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(double frameLength) : frameLength_(frameLength) {}
  bool headless() const override { return true; }
  void PumpEvents(Engine&) override {}
  double FrameSeconds() override { return frameLength_; }
  void Present(Engine&) override {}
  std::unique_ptr<AudioOutput> OpenAudioOutput() override { return nullptr; }

 private:
  double frameLength_;
};

}  // namespace engine
