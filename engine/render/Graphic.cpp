/*
 * Gives a UI element its pixel rectangle and scale from its own RectTransform, or from the whole
 * screen and a parent Canvas when it has none.
 */
#include "engine/render/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenElement.h"

namespace engine {

Rect Graphic::GetScreenRect() const {
  if (const auto* rt = GetComponent<RectTransform>()) return rt->GetScreenRect();
  Vector2 screen = ScreenElement::PixelScreenSize();
  return {0.0f, 0.0f, screen.x, screen.y};
}

float Graphic::screenScale() const {
  // Only the vertical scale counts here.
  if (const auto* rt = GetComponent<RectTransform>()) return rt->screenScale().y;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

}  // namespace engine
