/*
 * Reads single pixels, counts differing ones and moves pictures between memory, SDL surfaces and
 * PNG files. FromSurface converts the pixel format it is given to ARGB8888 and packs the rows
 * without padding, the layout that At, CountDifferentFrom and SavePng rely on.
 */
#include "engine/render/PixelImage.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Channels closer than this (out of 255) count as the same colour (chosen).
constexpr int kTolerance = 8;

}  // namespace

Color PixelImage::At(int x, int yFromTop) const {
  if (x < 0 || yFromTop < 0 || x >= width || yFromTop >= height) return Color::clear();
  uint32_t p = argb[static_cast<size_t>(yFromTop) * width + x];
  return Color::FromBytes((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, (p >> 24) & 0xFF);
}

Color PixelImage::AtScreenPoint(float x, float y) const {
  // Using floor rather than a plain cast keeps -0.5 outside the picture instead of turning it into
  // 0. In a picture 100 high, y = 0.5 reads row 99, the bottom one.
  return At(static_cast<int>(std::floor(x)), height - 1 - static_cast<int>(std::floor(y)));
}

// Alpha is ignored, and a single channel off by 9 or more is enough to count a pixel.
int PixelImage::CountDifferentFrom(Color c) const {
  int count = 0;
  for (uint32_t p : argb) {
    int dr = std::abs(static_cast<int>((p >> 16) & 0xFF) - c.r8());
    int dg = std::abs(static_cast<int>((p >> 8) & 0xFF) - c.g8());
    int db = std::abs(static_cast<int>(p & 0xFF) - c.b8());
    if (dr > kTolerance || dg > kTolerance || db > kTolerance) ++count;
  }
  return count;
}

bool PixelImage::SavePng(const std::string& path) const {
  if (empty()) {
    LogError("Screenshot " + path + ": there is no picture to write.");
    return false;
  }
  // The surface borrows argb's pixels, so argb must outlive it, and SDL_FreeSurface leaves them
  // alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(argb.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    LogError("Screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) LogError("Screenshot " + path + " could not be written: " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

PixelImage PixelImage::FromSurface(SDL_Surface* surface) {
  PixelImage image;
  if (!surface) return image;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return image;
  image.width = argb->w;
  image.height = argb->h;
  image.argb.resize(static_cast<size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are found by pitch, counted in bytes, because it may exceed width * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<size_t>(y) * argb->pitch);
    std::copy(row, row + argb->w, image.argb.begin() + static_cast<size_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return image;
}

// An empty optional means the load failed; a failed conversion gives an empty picture instead.
std::optional<PixelImage> PixelImage::LoadPng(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return std::nullopt;
  PixelImage image = FromSurface(s);
  SDL_FreeSurface(s);
  return image;
}

}  // namespace engine
