#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class Hero;
class MassiveGuiCategory;
class MassiveGuiPanelItem;

// The menu's left panel: the rows of the current category.
class MassiveGuiPanelLeft : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiPanelLeft)

 public:
  // Adds a row at the end of the category.
  MassiveGuiPanelItem* CreateItem(const std::string& itemName, const std::string& itemNameColor,
                                  const std::string& detailText,
                                  engine::GameObject* correspondingObject,
                                  MassiveGuiCategory* category, Hero* owner);
};

}  // namespace game
