#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

struct DrawList;

// Base of the drawn UI elements under a Canvas. Without a RectTransform an element fills
// the whole canvas.
class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  // The element's rectangle on the screen, in pixels from the bottom-left.
  Rect GetScreenRect() const;

 protected:
  friend class RenderWorld;
  // Adds the element's drawing, faded by the alpha of its canvas groups.
  virtual void AppendDraw(DrawList& out, float alpha) const = 0;
  // Screen pixels per canvas unit.
  float screenScale() const;

 private:
  Color color_ = Color::white();
};

}  // namespace engine
