#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

// One frame's drawing, as plain values in screen pixels with the origin at the top-left (as
// the SDL renderers want it). Built by RenderWorld after LateUpdate, drawn by FrameRenderer;
// it holds no pointers into the scene, so it can still be drawn after the scene is gone.

struct DrawFill {
  float x, y, w, h;
  Color color;
};

// Limits what follows to a camera's viewport; disabled for the whole screen.
struct DrawClip {
  bool enabled = false;
  int x = 0, y = 0, w = 0, h = 0;
};

struct DrawShape {
  SpriteShape shape = SpriteShape::Rectangle;
  // The unrotated box, then the rotation about (x + centerX, y + centerY), clockwise.
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  float centerX = 0.0f, centerY = 0.0f;
  float angle = 0.0f;
  bool flipX = false;
  bool flipY = false;
  Color fill;
  Color outline;
  float outlinePx = 0.0f;
  float radiusPx = 0.0f;
  SpritePoints points;
};

struct DrawParticles {
  struct Dot {
    float x, y, size;
    Color color;
  };
  bool round = true;
  std::vector<Dot> dots;
};

// Triangles with a colour per corner: lines and trails.
struct DrawStrip {
  struct Vertex {
    float x, y;
    Color color;
  };
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

struct DrawText {
  std::shared_ptr<const TextLayout> layout;
  // The text box's top-left corner.
  float x = 0.0f, y = 0.0f;
  Color color;
  bool shadow = false;
  Color shadowColor;
  float shadowDx = 1.0f, shadowDy = 1.0f;
  // What the text's quads show: its material's look and label, laid out for the quad's size.
  std::shared_ptr<const Material> quadMaterial;
  std::shared_ptr<const TextLayout> quadLabel;
};

using DrawItem = std::variant<DrawFill, DrawClip, DrawShape, DrawParticles, DrawStrip, DrawText>;

struct DrawList {
  int width = 0;
  int height = 0;
  Color backdrop;
  std::vector<DrawItem> items;
};

}  // namespace engine
