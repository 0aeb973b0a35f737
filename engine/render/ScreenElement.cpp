/*
 * Converts between screen pixels and layout pixels, and keeps each element listed only while it is
 * enabled. The static helpers ask the running engine at every call, so a kept result goes stale
 * when the screen or the scale changes. With no engine the screen size is zero and the scale is 1.
 */
#include "engine/render/ScreenElement.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

ScreenElement::~ScreenElement() {
  listing_.Leave(this);
}

void ScreenElement::OnAttached() {
  listing_.Attach();
}
void ScreenElement::OnEnable() {
  listing_.Join(this);
}
void ScreenElement::OnDisable() {
  listing_.Leave(this);
}

Vector2 ScreenElement::PixelScreenSize() {
  Engine* e = Engine::Current();
  if (!e) return Vector2::zero();
  return {static_cast<float>(e->render().screenWidth()),
          static_cast<float>(e->render().screenHeight())};
}

float ScreenElement::PixelScale() {
  Engine* e = Engine::Current();
  return e ? e->render().screenLayerScale() : 1.0f;
}

int ScreenElement::FontSizeDrawnAtLeast(int pixels) {
  const float scale = PixelScale();
  if (scale <= 0.0f) return pixels;
  // Starts from the rounded-down quotient and steps up until the drawn size is enough: 10 pixels
  // at scale 3 starts at 3, drawn 9 high, and ends at 4.
  int size = std::max(1, static_cast<int>(std::floor(static_cast<float>(pixels) / scale)));
  while (std::lround(static_cast<float>(size) * scale) < pixels) ++size;
  return size;
}

Vector2 ScreenElement::ScreenSize() {
  return PixelScreenSize() / PixelScale();
}

Rect ScreenElement::ScreenRect() {
  Vector2 size = ScreenSize();
  return {0.0f, 0.0f, size.x, size.y};
}

Vector2 ScreenElement::PixelsToLayout(Vector2 screenPoint) {
  return screenPoint / PixelScale();
}

Vector2 ScreenElement::LayoutToPixels(Vector2 layoutPoint) {
  return layoutPoint * PixelScale();
}

Rect ScreenElement::LayoutToPixels(Rect layoutRect) {
  const float s = PixelScale();
  return {layoutRect.x * s, layoutRect.y * s, layoutRect.width * s, layoutRect.height * s};
}

Vector2 ScreenElement::AnchorPixels() const {
  Vector3 p = transform()->position();
  Vector2 screen = ScreenSize();
  // A position x of 0.5 on a layout 1280 wide gives 640.
  return {p.x * screen.x, p.y * screen.y};
}

}  // namespace engine
