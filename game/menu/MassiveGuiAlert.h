#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelperRealTime.h"
#include "game/menu/AlertColor.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;

// The menu's banner after a row action: green when something was done, red when it was
// refused. It fades in, holds and fades out on real time, so it moves while the game is paused.
class MassiveGuiAlert : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiAlert)

 public:
  static constexpr float kFadeInSeconds = 0.2f;
  static constexpr float kHoldSeconds = 2.0f;
  static constexpr float kFadeOutSeconds = 0.75f;
  // How far below its resting place the banner starts, in screen heights.
  static constexpr float kRiseHeight = -0.015f;

  AlertColor color = AlertColor::Green;
  engine::Color backgroundColorGreen;
  engine::Color backgroundColorOrange;
  engine::Color backgroundColorRed;
  engine::Color glowColorGreen;
  engine::Color glowColorOrange;
  engine::Color glowColorRed;
  engine::Color fadeColorGreen;
  engine::Color fadeColorOrange;
  engine::Color fadeColorRed;
  engine::Ref<engine::ScreenText> text;
  engine::Ref<engine::ScreenText> textShadow;
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> glow;
  engine::Ref<engine::ScreenTexture> fadeTop;
  engine::Ref<engine::ScreenTexture> fadeBottom;
  SmoothStepHelperRealTime ssh;
  bool fadingIn = false;
  std::vector<engine::Ref<engine::ScreenTexture>> textures;
  bool needToFadeOut = false;
  SmoothStepHelperRealTime sshFadeOut;

  void ShowAlert(const std::string& newText, AlertColor newColor, Hero* hero);
  void FadeOut();
  void Update() override;
  void DumpFields(engine::Fields& f) const override;

 private:
  // The pieces at the fraction t of their full opacity, and the banner at its height.
  void Apply(float t, float height);
  engine::Color Background() const;
  engine::Color Glow() const;
  engine::Color Fade() const;
};

}  // namespace game
