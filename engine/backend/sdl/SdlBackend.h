#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PixelImage.h"

namespace engine {

struct SdlBackendOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Ashcrondel";
  // Skips the accelerated renderer, as if the machine had none.
  bool softwareRenderer = false;
};

// The real window: a resizable SDL window with an accelerated renderer (or SDL's software
// renderer where there is none) that draws RenderWorld's draw list each frame. Events go to
// PumpSdlEvents (input, focus, quit); the device module's wishes (resolution, full screen,
// vSyncCount, targetFrameRate) are applied between frames.
class SdlBackend final : public Backend {
 public:
  // None, with the reason logged, when no window can be opened (no display, say).
  static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool headless() const override { return false; }
  void PumpEvents(Engine& engine) override;
  double FrameSeconds() override;
  void Present(Engine& engine) override;
  std::unique_ptr<AudioOutput> OpenAudioOutput() override;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool softwareRenderer() const { return software_; }
  // Draw calls of the last frame presented.
  size_t lastDrawCalls() const { return frame_->drawCalls(); }
  // Copies the next presented frame as the window shows it; TakeCapture hands it over.
  void CaptureNextFrame() { captureWanted_ = true; }
  std::optional<PixelImage> TakeCapture();

 private:
  SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool software);
  void ApplyVSync(int vSyncCount);
  void WaitForFrameSlot(int targetFrameRate);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool software_;
  std::unique_ptr<FrameRenderer> frame_;
  uint64_t lastFrameCounter_ = 0;
  uint64_t presentedAt_ = 0;
  int vSyncApplied_ = -1;
  bool vSyncWorks_ = true;
  bool captureWanted_ = false;
  std::optional<PixelImage> capture_;
};

}  // namespace engine
