#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/FrameRenderer.h"
#include "engine/render/PixelImage.h"

namespace engine {

struct DrawList;
class FontLibrary;

// An off-screen picture drawn by SDL's software renderer: no window or display needed. Used
// for --screenshot and the render benchmark.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Draws a frame and waits until every pixel is on the surface.
  void Draw(const DrawList& list, FontLibrary& fonts);
  PixelImage Capture() const;
  FrameRenderer* frameRenderer() const { return frame_.get(); }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace engine
