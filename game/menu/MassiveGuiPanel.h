#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class MassiveGui;

// A framed panel inside the menu's window: its area, four borders and four outer shadows.
// The menu's frame layout places every piece.
class MassiveGuiPanel : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiPanel)

 public:
  engine::Ref<MassiveGui> massiveGui;
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> borderTop;
  engine::Ref<engine::ScreenTexture> borderRight;
  engine::Ref<engine::ScreenTexture> borderBottom;
  engine::Ref<engine::ScreenTexture> borderLeft;
  engine::Ref<engine::ScreenTexture> shadowTop;
  engine::Ref<engine::ScreenTexture> shadowRight;
  engine::Ref<engine::ScreenTexture> shadowBottom;
  engine::Ref<engine::ScreenTexture> shadowLeft;

  // Writes the given coordinates of the piece's rectangle and keeps the others: the kept ones
  // are the thicknesses the pictures were made with.
  static void Place(engine::ScreenTexture* piece, std::optional<float> x, std::optional<float> y,
                    std::optional<float> width, std::optional<float> height);
};

}  // namespace game
