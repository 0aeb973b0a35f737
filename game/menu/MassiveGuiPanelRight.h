#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/menu/MassiveGuiPanel.h"

namespace engine {
class ScreenText;
}

namespace game {

class Hero;
class MassiveGuiPanelItem;

// The menu's right panel: the details of the selected row.
class MassiveGuiPanelRight : public MassiveGuiPanel {
  ENGINE_COMPONENT(MassiveGuiPanelRight)

 public:
  engine::Ref<engine::ScreenText> details;

  // Shows the selected row's detail text, placed inside the panel.
  void UpdateDetails(Hero* hero);
  // The row's detail text, or for a setting row the text with its current value.
  std::string DetailsOf(const MassiveGuiPanelItem& row) const;
};

}  // namespace game
