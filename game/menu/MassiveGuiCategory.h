#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MassiveGuiPanelItem;

// One screen of the menu: an ordered list of rows.
class MassiveGuiCategory : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiCategory)

 public:
  // In display order.
  std::vector<engine::Ref<MassiveGuiPanelItem>> items;
};

}  // namespace game
