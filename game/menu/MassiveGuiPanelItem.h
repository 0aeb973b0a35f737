#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menu/MassiveGuiPanelItemAction.h"

namespace game {

class Hero;

// One selectable row of the menu.
class MassiveGuiPanelItem : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiPanelItem)

 public:
  // The label without markup.
  std::string textOrig;
  // The label colour, a hex colour.
  std::string textColor;
  MassiveGuiPanelItemAction action = MassiveGuiPanelItemAction::None;
  // The item the row stands for, if any.
  engine::Ref<engine::GameObject> correspondingGameObject;
  std::string detailText;
  std::string actionText;
  std::string mobileActionText;
  // The hero whose key bindings a keyboard co-op controls row edits.
  engine::Ref<Hero> keyboardCoopHero;
};

}  // namespace game
