#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"

namespace {

// A windowless backend that still hands the engine SDL's audio device, as the window's does.
class SilentWindowBackend final : public engine::Backend {
 public:
  bool headless() const override { return false; }
  void PumpEvents(engine::Engine&) override {}
  double FrameSeconds() override { return 1.0 / 60.0; }
  void Present(engine::Engine&) override {}
  std::unique_ptr<engine::AudioOutput> OpenAudioOutput() override {
    return engine::SdlAudio::Open();
  }
};

// SDL's dummy audio driver runs the real callback thread without any sound hardware.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
  void TearDown() override { SDL_Quit(); }
};

TEST_F(SdlAudioTest, AWindowedEngineMixesIntoTheDeviceInsteadOfRecording) {
  engine::EngineConfig config;
  config.headless = false;
  auto e = std::make_unique<engine::Engine>(config, std::make_unique<SilentWindowBackend>());
  e->scenes().Register("Empty", [] {});
  e->StartScene(0);
  ASSERT_TRUE(e->audio().hasOutput());

  auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Create("Blip", {.length = 0.1f}));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(
      engine::AudioClip::Create("Hiss", {.waveform = engine::AudioWaveform::Noise}));
  e->RunFrames(10);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(e->audio().records().empty());
  // Closing the device while its thread mixes must be clean.
  e.reset();
}

}  // namespace
