#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace game {

// Menu data on an item's object: the icon of its rows and of the HUD item box.
class MassiveGuiPanelItemVars : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiPanelItemVars)

 public:
  engine::Sprite iconTexture;

  // The localised kind word of the item this sits on; "???" for an object of no known kind.
  std::string LocalisedEquipmentTypeString() const;
};

}  // namespace game
