/*
 * Moves or resizes one picture by reading its pixel rectangle, replacing the coordinates given and
 * writing it back; a null piece is skipped, so callers need not check.
 */
#include "game/menu/MassiveGuiPanel.h"

#include "engine/render/ScreenTexture.h"

namespace game {

void MassiveGuiPanel::Place(engine::ScreenTexture* piece, std::optional<float> x,
                            std::optional<float> y, std::optional<float> width,
                            std::optional<float> height) {
  if (!piece) return;
  engine::Rect r = piece->pixelInset();
  r.x = x.value_or(r.x);
  r.y = y.value_or(r.y);
  r.width = width.value_or(r.width);
  r.height = height.value_or(r.height);
  piece->SetPixelInset(r);
}

}  // namespace game
