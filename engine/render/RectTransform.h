#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The rectangle of a UI object, placed in its parent's rectangle (or the canvas): the
// anchors are fractions of the parent's rectangle, the pivot a fraction of this one; the
// pivot sits at the anchors' pivot-weighted point plus anchoredPosition, and the size is the
// anchors' span plus sizeDelta. The object's local scale scales it about its pivot.
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 a) { anchorMin_ = a; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 a) { anchorMax_ = a; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p) { pivot_ = p; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }

  // In this rectangle's own units, relative to its pivot.
  Rect rect() const;
  // On the screen, in pixels from the bottom-left.
  Rect GetScreenRect() const;
  // Screen pixels per unit of this rectangle (canvas scale times local scales).
  Vector2 screenScale() const;

 private:
  // Maps this rectangle's local units to screen pixels: screen = origin + scale * local.
  struct Frame {
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};
    Rect rect;
  };
  Frame ComputeFrame() const;
  static Frame ParentFrame(const GameObject* go);

  // Defaults of a fresh UI element in the common engines.
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
