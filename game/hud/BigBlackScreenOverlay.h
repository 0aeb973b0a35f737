#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"
#include "game/hud/BigBlackScreenOverlayState.h"

namespace game {

class Hero;

// The full-screen black fade behind room changes, cutscene cuts, new games and quitting.
// The game scene starts black.
class BigBlackScreenOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(BigBlackScreenOverlay)

 public:
  static constexpr float duration = 0.7f;
  static constexpr float quickCutsceneDuration = 0.528f;

  SmoothStepHelper ssh;
  BigBlackScreenOverlayState state = BigBlackScreenOverlayState::ShowingOverlay;
  // The next fade uses the short cutscene duration.
  bool useCutsceneDuration = false;
  engine::Ref<Hero> hero;

  void ShowOverlay();
  void HideOverlay(Hero* newHero);
  void Update() override;

 private:
  float FadeDuration() const { return useCutsceneDuration ? quickCutsceneDuration : duration; }
};

}  // namespace game
