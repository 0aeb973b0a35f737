#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenText;
class UIText;
}  // namespace engine

namespace game {

// The line between rooms that tells the party the enemies grew stronger: it fades in, holds,
// and fades out again.
class IntermissionText : public engine::Behaviour {
  ENGINE_COMPONENT(IntermissionText)

 public:
  // Seconds each fade takes, and how long the line holds between them.
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kHoldSeconds = 1.25f;

  engine::Ref<engine::ScreenText> text;
  SmoothStepHelper ssh;
  bool showing = false;
  engine::Ref<engine::UIText> canvasText;

  void ShowText(const std::string& s);
  // Called by name.
  void HideText();

  void Awake() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;

 private:
  void SetAlpha(float a);
};

}  // namespace game
