#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class GameObject;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

// Fades a text box (its text and its background) out over a second, then switches the box
// off and removes itself. Added at run time through ApplyToObject.
class FadeOutTextAndBackground : public engine::Behaviour {
  ENGINE_COMPONENT(FadeOutTextAndBackground)

 public:
  static constexpr float kFadeSeconds = 1.0f;

  engine::Ref<engine::ScreenText> text;
  engine::Ref<engine::ScreenTexture> bg;
  SmoothStepHelper ssh;
  float textOrigAlpha = 0.0f;
  float bgOrigAlpha = 0.0f;

  // Starts a fade of go; a fade already under way restarts from the alphas it has reached.
  // commandingObject is who asked; it plays no part.
  static void ApplyToObject(engine::GameObject* go, engine::GameObject* commandingObject);

  void Start() override;
  void Update() override;
};

}  // namespace game
