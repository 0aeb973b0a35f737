#pragma once

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine {

// Where a shape's box lands in its picture: flipped inside the box first, then turned by
// angle degrees (clockwise on the screen) about the box point pivot, which lands on
// pivotInPicture.
struct ShapePlacement {
  int boxWidth = 1;
  int boxHeight = 1;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
  float angle = 0.0f;
  bool flipX = false;
  bool flipY = false;
  int width = 1;
  int height = 1;
  float pivotInPictureX = 0.0f;
  float pivotInPictureY = 0.0f;

  // The box as it is: the picture is the box.
  static ShapePlacement Upright(int width, int height);
  // The box flipped and turned; the picture grows to hold it.
  static ShapePlacement Turned(int width, int height, float pivotX, float pivotY, float angle,
                               bool flipX, bool flipY);
};

// Paints a procedural shape into a fresh ARGB surface, with soft (anti-aliased) edges and the
// outline inside the edge. The caller frees the surface. opaque tells whether every pixel came
// out fully opaque, so the picture can be copied unblended.
class ShapeRaster {
 public:
  static SDL_Surface* Render(const DrawShape& shape, const ShapePlacement& at, bool& opaque);
};

}  // namespace engine
