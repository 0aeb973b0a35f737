/*
 * Places four strips two pixels outside the selected row's background, so it has to run after the
 * rows are laid out. With no selected row the frame stays where it was.
 */
#include "game/menu/MassiveGuiPanelItemSelector.h"

#include "engine/render/ScreenTexture.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"

namespace game {

void MassiveGuiPanelItemSelector::UpdatePosition() {
  MassiveGui* menu = panel ? panel->massiveGui.get() : nullptr;
  MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  MassiveGuiPanelItem* row = category ? category->selectedItem.get() : nullptr;
  if (!row || !row->background) return;
  const engine::Rect b = row->background->pixelInset();
  constexpr std::nullopt_t keep = std::nullopt;
  MassiveGuiPanel::Place(top.get(), b.x - 2.0f, b.y + b.height + 2.0f, b.width + 4.0f, keep);
  // The sides reach one pixel past the top strip's lower edge: for a 30 pixel row they are 35
  // high.
  MassiveGuiPanel::Place(right.get(), b.x + b.width + 2.0f, b.y - 2.0f, keep,
                         b.height + 4.0f + 1.0f);
  MassiveGuiPanel::Place(bottom.get(), b.x - 2.0f, b.y - 2.0f, b.width + 4.0f, keep);
  MassiveGuiPanel::Place(left.get(), b.x - 2.0f, b.y - 2.0f, keep, b.height + 5.0f);
}

}  // namespace game
