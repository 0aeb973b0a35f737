/*
 * Paints shapes by signed distance. A ShapePlacement is made first and fixes the picture's size
 * and where the pivot falls in it; Render then takes each pixel centre back into the box, asks the
 * shape how far it is from the edge, and turns that distance into soft coverage for fill and
 * outline. Going from picture to box, rather than the other way, leaves no holes in a turned
 * shape.
 */
#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct P {
  float x, y;
};

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float Length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// Signed distances in pixels, negative inside; p is relative to the box centre.
float BoxDistance(P p, P half) {
  float qx = std::fabs(p.x) - half.x;
  float qy = std::fabs(p.y) - half.y;
  // The first term counts outside the box, the second inside. With half (10, 5), the point (13, 9)
  // gives 5 and the centre gives -5.
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
}

float RoundedBoxDistance(P p, P half, float r) {
  // Limited to half the shorter side so the inner box never turns negative: a 40 by 20 box uses at
  // most 10.
  r = std::clamp(r, 0.0f, std::min(half.x, half.y));
  return BoxDistance(p, {half.x - r, half.y - r}) - r;
}

// An estimate that is exact on the axes: with half (10, 5), the point (12, 0) gives 1.2 * 0.2 /
// 0.12 = 2.
float EllipseDistance(P p, P half) {
  float k0 = Length(p.x / half.x, p.y / half.y);
  float k1 = Length(p.x / (half.x * half.x), p.y / (half.y * half.y));
  // At the centre both lengths are 0 and the division below would have no value.
  if (k1 <= 1e-6f) return -std::min(half.x, half.y);
  return k0 * (k0 - 1.0f) / k1;
}

// Takes the nearest edge for the size and flips the sign at each edge crossed, so either winding
// works. The list closes itself from last to first and must not be empty.
float PolygonDistance(P p, const std::vector<P>& v) {
  float dx = p.x - v[0].x;
  float dy = p.y - v[0].y;
  float d = dx * dx + dy * dy;
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    float ex = v[j].x - v[i].x;
    float ey = v[j].y - v[i].y;
    float wx = p.x - v[i].x;
    float wy = p.y - v[i].y;
    float ee = ex * ex + ey * ey;
    // Repeated corners make an edge of no length; it is then measured as a point instead of
    // dividing by 0.
    float t = ee > 0.0f ? std::clamp((wx * ex + wy * ey) / ee, 0.0f, 1.0f) : 0.0f;
    float bx = wx - ex * t;
    float by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // One end of the edge is included and the other is not, so a corner shared by two edges is not
    // counted twice.
    bool c1 = p.y >= v[i].y;
    bool c2 = p.y < v[j].y;
    bool c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// A ramp one pixel wide: -0.5 is fully covered, 0 is half covered, 0.5 is empty.
float Coverage(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Angle and pivots stay 0, so pixel centres map to themselves. A rectangle's outermost centres lie
// 0.5 inside, which is full coverage, so its border stays hard.
ShapePlacement ShapePlacement::Upright(int width, int height) {
  ShapePlacement at;
  at.boxWidth = at.width = width;
  at.boxHeight = at.height = height;
  return at;
}

ShapePlacement ShapePlacement::Turned(int width, int height, float pivotX, float pivotY,
                                      float angle, bool flipX, bool flipY) {
  ShapePlacement at;
  at.boxWidth = width;
  at.boxHeight = height;
  at.pivotX = pivotX;
  at.pivotY = pivotY;
  at.angle = angle;
  at.flipX = flipX;
  at.flipY = flipY;
  float c = std::cos(angle * kDegToRad);
  float sn = std::sin(angle * kDegToRad);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    // The two low bits of i pick the corner. Flips are ignored here, as they leave the box's
    // outline where it was.
    float x = ((i & 1) ? width : 0) - pivotX;
    float y = ((i & 2) ? height : 0) - pivotY;
    float tx = x * c - y * sn;
    float ty = x * sn + y * c;
    minX = std::min(minX, tx);
    maxX = std::max(maxX, tx);
    minY = std::min(minY, ty);
    maxY = std::max(maxY, ty);
  }
  // One pixel of margin keeps the soft edge inside the picture.
  at.width = static_cast<int>(std::ceil(maxX - minX)) + 2;
  at.height = static_cast<int>(std::ceil(maxY - minY)) + 2;
  // A 10 by 20 box with pivot (5, 10) at angle 0 gives a 12 by 22 picture with the pivot at (6,
  // 11).
  at.pivotInPictureX = 1.0f - minX;
  at.pivotInPictureY = 1.0f - minY;
  return at;
}

SDL_Surface* ShapeRaster::Render(const DrawShape& shape, const ShapePlacement& at, bool& opaque) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, at.width, at.height, 32, SDL_PIXELFORMAT_ARGB8888);
  // opaque has not been written at this point, so it means nothing when null is returned.
  if (!surface) return nullptr;
  const float width = static_cast<float>(at.boxWidth);
  const float height = static_cast<float>(at.boxHeight);
  P half{width * 0.5f, height * 0.5f};

  // Polygons and triangles in pixel space, relative to the centre, y down.
  std::vector<P> corners;
  SpriteShape kind = shape.shape;
  if (kind == SpriteShape::Triangle) {
    corners = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}};
  } else if (kind == SpriteShape::Polygon) {
    for (const Vector2& v : shape.points) corners.push_back({v.x, v.y});
    if (corners.size() < 3) kind = SpriteShape::Rectangle;
  }
  // Corner fractions have y up, pixels y down: (0.5, 1) in a 40 by 20 box becomes (0, -10), the
  // middle of the top.
  for (P& c : corners) c = {c.x * width - half.x, (1.0f - c.y) * height - half.y};

  auto distance = [&](P p) {
    switch (kind) {
      case SpriteShape::Rectangle:
        return BoxDistance(p, half);
      case SpriteShape::RoundedRectangle:
        return RoundedBoxDistance(p, half, shape.radiusPx);
      case SpriteShape::Ellipse:
        return EllipseDistance(p, half);
      case SpriteShape::Triangle:
      case SpriteShape::Polygon:
        return PolygonDistance(p, corners);
    }
    return BoxDistance(p, half);
  };

  const Color& fill = shape.fill;
  const Color& line = shape.outline;
  const float ow = shape.outlinePx;
  auto* pixels = static_cast<uint32_t*>(surface->pixels);
  // SDL gives the pitch in bytes and may pad rows, so rows are stepped by pitch, not by width.
  const int pitch = surface->pitch / 4;
  opaque = true;
  // Each picture pixel is taken back into the unturned, unflipped box.
  const float c = std::cos(at.angle * kDegToRad);
  const float sn = std::sin(at.angle * kDegToRad);
  for (int y = 0; y < at.height; ++y) {
    for (int x = 0; x < at.width; ++x) {
      float dx = x + 0.5f - at.pivotInPictureX;
      float dy = y + 0.5f - at.pivotInPictureY;
      // The reverse of the turn in Turned. Flips are undone after it, since they were applied
      // before the turn.
      float bx = dx * c + dy * sn + at.pivotX;
      float by = -dx * sn + dy * c + at.pivotY;
      if (at.flipX) bx = width - bx;
      if (at.flipY) by = height - by;
      float d = distance({bx - half.x, by - half.y});
      float all = Coverage(d);
      // Adding ow shrinks the shape by the outline. With ow 2, d = -1 is all outline and d = -3
      // all fill.
      float inner = ow > 0.0f ? Coverage(d + ow) : all;
      float fa = fill.a * inner;
      float la = line.a * (all - inner);
      float a = fa + la;
      float r = 0.0f, g = 0.0f, b = 0.0f;
      // The weighted sum is divided by alpha again, as the surface holds colours not multiplied by
      // alpha.
      if (a > 0.0f) {
        r = (fill.r * fa + line.r * la) / a;
        g = (fill.g * fa + line.g * la) / a;
        b = (fill.b * fa + line.b * la) / a;
      }
      uint8_t alpha = Byte(a);
      opaque = opaque && alpha == 255;
      pixels[y * pitch + x] = (uint32_t{alpha} << 24) | (uint32_t{Byte(r)} << 16) |
                              (uint32_t{Byte(g)} << 8) | uint32_t{Byte(b)};
    }
  }
  return surface;
}

}  // namespace engine
