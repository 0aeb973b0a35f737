#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Transform* t = transform();
  Vector3 pos = t->position();
  Quaternion rot = t->rotation();
  Vector3 scale = t->lossyScale();
  float w = sprite_.size.x;
  float h = sprite_.size.y;
  float x0 = -sprite_.pivot.x * w;
  float x1 = (1.0f - sprite_.pivot.x) * w;
  float y0 = -sprite_.pivot.y * h;
  float y1 = (1.0f - sprite_.pivot.y) * h;
  // Flipping mirrors the box about the pivot.
  if (flipX_) x0 = -std::exchange(x1, -x0);
  if (flipY_) y0 = -std::exchange(y1, -y0);
  // Most sprites are not turned, and the turn by the identity gives back each corner as it
  // was: it is skipped.
  const bool turned = !(rot.x == 0.0f && rot.y == 0.0f && rot.z == 0.0f && rot.w == 1.0f);
  Vector3 lo{1e30f, 1e30f, 1e30f};
  Vector3 hi{-1e30f, -1e30f, -1e30f};
  auto take = [&lo, &hi](Vector3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  };
  if (turned) {
    // Each corner is turned as on its own; kept a coordinate to an array, the four corners
    // are turned side by side by the compiler.
    float xs[4];
    float ys[4];
    float zs[4];
    for (int i = 0; i < 4; ++i) {
      const Vector3 p =
          pos + rot * Vector3::Scale(scale, {(i & 1) ? x1 : x0, (i & 2) ? y1 : y0, 0.0f});
      xs[i] = p.x;
      ys[i] = p.y;
      zs[i] = p.z;
    }
    for (int i = 0; i < 4; ++i) take({xs[i], ys[i], zs[i]});
  } else {
    // Unturned, the four corners are made of two x sums, two y sums and one z, and taking a
    // value a second time leaves a min or max as it was: the corners (x0, y0) and (x1, y1)
    // give the box of all four, to the last bit.
    take(pos + Vector3::Scale(scale, {x0, y0, 0.0f}));
    take(pos + Vector3::Scale(scale, {x1, y1, 0.0f}));
  }
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

bool SpriteRenderer::ShapeFrom(const DrawnFrom& from, DrawShape& s) const {
  Quaternion rot = from.viewTurn * from.turn;
  Vector3 ax = rot * Vector3(from.scale.x, 0.0f, 0.0f);
  Vector3 ay = rot * Vector3(0.0f, from.scale.y, 0.0f);
  float lenX = Vector2(ax.x, ax.y).magnitude();
  float lenY = Vector2(ay.x, ay.y).magnitude();
  if (lenX < 1e-6f || lenY < 1e-6f) return false;
  // The angle is read from the up axis, so a mirrored transform (negative x scale) becomes a
  // horizontal flip rather than a half turn.
  float angle = std::atan2(ay.y, ay.x) * Mathf::Rad2Deg - 90.0f;
  bool mirrored = ax.x * ay.y - ax.y * ay.x < 0.0f;

  s.shape = sprite_.shape;
  s.flipX = flipX_ != mirrored;
  s.flipY = flipY_;
  float ppu = from.pixelsPerUnit;
  s.w = sprite_.size.x * lenX * ppu;
  s.h = sprite_.size.y * lenY * ppu;
  float fromLeft = s.flipX ? 1.0f - sprite_.pivot.x : sprite_.pivot.x;
  float fromTop = s.flipY ? sprite_.pivot.y : 1.0f - sprite_.pivot.y;
  s.centerX = fromLeft * s.w;
  s.centerY = fromTop * s.h;
  s.angle = -angle;
  s.fill = sprite_.fill * from.tint;
  s.outline = sprite_.outline * from.tint;
  float lengthScale = std::min(lenX, lenY) * ppu;
  s.outlinePx =
      sprite_.outlineWidth > 0.0f ? std::max(1.0f, sprite_.outlineWidth * lengthScale) : 0.0f;
  s.radiusPx = sprite_.cornerRadius * lengthScale;
  s.points = sprite_.points;
  return true;
}

SpriteRenderer::DrawnFrom SpriteRenderer::DrawnFromNow(const CameraView& view,
                                                       const Transform& t) const {
  return {view.inverseRotation, t.rotation(), t.lossyScale(), color_, view.pixelsPerUnit()};
}

void SpriteRenderer::Place(const CameraView& view, const Transform& t, const DrawShape& shape,
                           DrawList& out) const {
  const Vector2 origin = view.ToPixel(t.position());
  auto& s = std::get<DrawShape>(out.items.emplace_back(std::in_place_type<DrawShape>, shape));
  s.x = origin.x - s.centerX;
  s.y = origin.y - s.centerY;
}

void SpriteRenderer::AppendDraw(const CameraView& view, DrawList& out) const {
  const Transform& t = *transform();
  const DrawnFrom from = DrawnFromNow(view, t);
  // Compared as bits: a zero's sign or a NaN may change the shape where == could not tell.
  static_assert(sizeof(DrawnFrom) == 16 * sizeof(float), "compared as bits, without padding");
  if (!drawnValid_ || std::memcmp(&from, &drawnFrom_, sizeof from) != 0) {
    drawnNothing_ = !ShapeFrom(from, drawn_);
    drawnFrom_ = from;
    drawnValid_ = true;
  }
  if (!drawnNothing_) Place(view, t, drawn_, out);
}

void SpriteRenderer::AppendDrawAfresh(const CameraView& view, DrawList& out) const {
  const Transform& t = *transform();
  DrawShape shape;
  if (ShapeFrom(DrawnFromNow(view, t), shape)) Place(view, t, shape, out);
}

void SpriteRenderer::DumpFields(Fields& f) const {
  Renderer::DumpFields(f);
  f.Add("sprite", sprite_.name);
  f.Add("color", color_.ToHex());
  f.Add("alpha", color_.a);
}

}  // namespace engine
