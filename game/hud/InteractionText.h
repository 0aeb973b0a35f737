#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
class ScreenTexture;
class UIText;
}  // namespace engine

namespace game {

class Hero;

// A hero's interaction prompt: the UI root's in single player, one per HUD in co-op.
class InteractionText : public engine::Behaviour {
  ENGINE_COMPONENT(InteractionText)

 public:
  // The prompt line.
  engine::Ref<engine::ScreenText> thisGuiText;
  engine::Ref<engine::ScreenTexture> background;
  // Draws the pad glyph of the Interact button.
  engine::Ref<engine::ScreenText> controllerButton;
  // The caption of the touch interaction button.
  engine::Ref<engine::UIText> canvasText;

  engine::Ref<engine::ScreenTexture> borderTop;
  engine::Ref<engine::ScreenTexture> borderBottom;
  engine::Ref<engine::ScreenTexture> borderLeft;
  engine::Ref<engine::ScreenTexture> borderRight;

  void Awake() override;
  void DumpFields(engine::Fields& fields) const override;

  // The background as wide as the prompt line plus 20 pixels.
  void UpdateBackgroundWidth();
  // Shows the pad glyph of the button bound to the hero's Interact action.
  void UpdateButtonMaterial(Hero* hero);
};

}  // namespace game
