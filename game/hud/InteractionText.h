#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace game {

class Hero;

// A hero's interaction prompt: the UI root's in single player, one per HUD in co-op.
class InteractionText : public engine::Behaviour {
  ENGINE_COMPONENT(InteractionText)

 public:
  // The caption of the touch interaction button.
  engine::Ref<engine::UIText> canvasText;

  // Shows the pad glyph of the button bound to the hero's Interact action.
  void UpdateButtonMaterial(Hero* hero);
};

}  // namespace game
