#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderListing.h"

namespace engine {

struct DrawList;

// Base of the screen-space texts and textures. The object's position x, y is its anchor on
// the screen, as fractions 0..1 of the screen's width and height (from the bottom-left); z
// orders them (higher on top), then creation. They draw over every camera.
class ScreenElement : public Behaviour {
 public:
  ~ScreenElement() override;

  // Where the element is on the screen now, in pixels from the bottom-left.
  virtual Rect GetScreenRect() const = 0;
  // Screen size, from the running engine.
  static Vector2 ScreenSize();

  void OnEnable() final;
  void OnDisable() final;

 protected:
  friend class RenderWorld;
  void OnAttached() override;
  // The anchor in pixels from the bottom-left.
  Vector2 AnchorPixels() const;
  virtual void AppendDraw(DrawList& out) const = 0;
  uint64_t sequence() const { return listing_.sequence(); }

 private:
  RenderListing listing_;
};

}  // namespace engine
