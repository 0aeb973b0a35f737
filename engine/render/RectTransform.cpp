/*
 * Works out where a UI rectangle lies on the screen by building frames from the canvas, or from
 * the screen if there is none, down through the RectTransforms above it. ComputeFrame and
 * ParentFrame call each other up the tree. Nothing is cached, so a query sees the current anchors
 * and scales but pays for the walk.
 */
#include "engine/render/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/ScreenElement.h"

namespace engine {
namespace {

bool HasCanvas(const GameObject* go) {
  return go->GetComponent<Canvas>() != nullptr;
}

}  // namespace

RectTransform::Frame RectTransform::ParentFrame(const GameObject* go) {
  for (const GameObject* p = go->parent(); p; p = p->parent()) {
    if (HasCanvas(p)) break;
    if (const auto* rt = p->GetComponent<RectTransform>()) return rt->ComputeFrame();
  }
  // The canvas (or, with none, the screen) in canvas units.
  const GameObject* canvasObject = go;
  const Canvas* canvas = nullptr;
  // Starts at the object itself, so a canvas object with no RectTransform above it finds its own
  // canvas.
  for (; canvasObject && !canvas; canvasObject = canvasObject->parent()) {
    canvas = canvasObject->GetComponent<Canvas>();
  }
  Frame f;
  if (canvas) {
    float s = canvas->scaleFactor();
    f.scale = {s, s};
    f.rect = canvas->rect();
  } else {
    Vector2 screen = ScreenElement::PixelScreenSize();
    f.rect = {0.0f, 0.0f, screen.x, screen.y};
  }
  return f;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
  const GameObject* go = gameObject();
  Frame parent = ParentFrame(go);
  // A canvas object's own anchors and size do not count: it takes the frame it is given.
  if (HasCanvas(go)) return parent;
  Vector2 pmin = parent.rect.min();
  Vector2 psize = parent.rect.size();
  Vector2 lo = pmin + Vector2::Scale(psize, anchorMin_);
  Vector2 hi = pmin + Vector2::Scale(psize, anchorMax_);
  Vector2 span = hi - lo;
  Vector2 size = span + sizeDelta_;
  // In a parent spanning 0 to 800, anchors and pivot of 0.5 put the pivot at 400, and a size of
  // 100 gives a local rect from -50 to 50.
  Vector2 pivotAt = lo + Vector2::Scale(span, pivot_) + anchoredPosition_;
  Vector3 local = transform()->localScale();
  Frame f;
  f.origin = parent.origin + Vector2::Scale(parent.scale, pivotAt);
  f.scale = Vector2::Scale(parent.scale, {local.x, local.y});
  f.rect = {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  return f;
}

Rect RectTransform::rect() const {
  return ComputeFrame().rect;
}

Rect RectTransform::GetScreenRect() const {
  Frame f = ComputeFrame();
  Vector2 a = f.origin + Vector2::Scale(f.scale, f.rect.min());
  Vector2 b = f.origin + Vector2::Scale(f.scale, f.rect.max());
  // A negative scale swaps the corners, so they are put in order again.
  return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y));
}

Vector2 RectTransform::screenScale() const {
  return ComputeFrame().scale;
}

}  // namespace engine
