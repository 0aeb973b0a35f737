#include "game/menu/MassiveGuiPanelRight.h"

#include <algorithm>

#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"

namespace game {
namespace {

// The details' margin inside the panel, in pixels (chosen).
constexpr float kDetailsMargin = 20.0f;

}  // namespace

void MassiveGuiPanelRight::UpdateDetails(Hero* /*hero*/) {
  if (!details || !background) return;
  const MassiveGui* menu = massiveGui.get();
  const MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  const MassiveGuiPanelItem* row = category ? category->selectedItem.get() : nullptr;
  const engine::Rect q = background->pixelInset();
  details->SetPixelOffset({q.x + kDetailsMargin, q.y + q.height - kDetailsMargin});
  details->SetWrapWidth(std::max(1.0f, q.width - 2.0f * kDetailsMargin));
  details->SetText(row ? row->detailText : "");
  if (row) details->SetLineSpacing(row->descriptionLineSpacing);
}

}  // namespace game
