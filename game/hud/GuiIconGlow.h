#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class Hero;

// A short glow over one HUD icon (coin, key or soul) when one is picked up. Enabled only while
// it runs; the glows are drawn as screen pictures centred on their icons.
class GuiIconGlow : public engine::Behaviour {
  ENGINE_COMPONENT(GuiIconGlow)

 public:
  engine::Ref<engine::ScreenTexture> sprite;
  // Seconds (scene data).
  float duration = 0.5f;
  SmoothStepHelper ssh;
  engine::Ref<Hero> hero;

  void LateUpdate() override;

  void Execute();

 private:
  // Puts every running glow of the UI over its icon.
  static void PlaceGlows();
};

}  // namespace game
