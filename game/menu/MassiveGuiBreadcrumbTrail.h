#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace game {

class MassiveGui;
class MassiveGuiCategory;

// The line above the menu's title naming the path to the current category; in co-op it
// starts with the name of the player who opened the menu.
class MassiveGuiBreadcrumbTrail : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiBreadcrumbTrail)

 public:
  engine::Ref<MassiveGui> massiveGui;
  engine::Ref<engine::ScreenText> text;
  engine::Ref<engine::ScreenText> textShadow;

  void UpdateText();
  void PrependParentName(MassiveGuiCategory* catJustDone);
};

}  // namespace game
