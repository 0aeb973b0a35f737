#include "game/hud/NewCanvasImageResizer.h"

#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"

namespace game {

void NewCanvasImageResizer::Update() {
  engine::RectTransform* box = rectTransform.get();
  if (!box) return;
  // Widths in the box's own units: screen pixels over the canvas scale.
  const float scale = box->screenScale().x;
  float width = 0.0f;
  for (const auto& graphic : innerGraphics) {
    if (graphic && scale > 0.0f) width += graphic->GetScreenRect().width / scale;
  }
  engine::Vector2 size = box->sizeDelta();
  size.x = width + 2.0f * padding.x;
  box->SetSizeDelta(size);
}

}  // namespace game
