#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

struct SDL_Surface;

namespace engine {

// A picture in memory, ARGB, rows from the top: what a screenshot or a window capture holds.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at x from the left, y from the top; clear outside the picture.
  Color At(int x, int yFromTop) const;
  // The pixel at a screen point, whose y counts from the bottom as the engine's screen does.
  Color AtScreenPoint(float x, float y) const;
  // How many pixels differ from the given colour by more than a small tolerance.
  int CountDifferentFrom(Color c) const;

  bool SavePng(const std::string& path) const;
  static PixelImage FromSurface(SDL_Surface* surface);
  static std::optional<PixelImage> LoadPng(const std::string& path);
};

}  // namespace engine
