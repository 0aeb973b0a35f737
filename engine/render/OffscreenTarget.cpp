/*
 * Stacks a FrameRenderer on a software renderer on a surface; each needs the one before, so the
 * first failure is logged and leaves the rest null.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    LogError(std::string("Off-screen picture unavailable: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    LogError(std::string("Software renderer unavailable: ") + SDL_GetError());
    return;
  }
  frame_ = std::make_unique<FrameRenderer>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
  // Goes first, while the renderer it was built on still exists.
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw(const DrawList& list, FontLibrary& fonts) {
  if (!frame_) return;
  frame_->Draw(list, fonts);
  // SDL may still hold queued commands, and Capture reads the surface directly.
  SDL_RenderFlush(renderer_);
}

PixelImage OffscreenTarget::Capture() const {
  return PixelImage::FromSurface(surface_);
}

}  // namespace engine
