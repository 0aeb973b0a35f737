#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"
#include "game/hud/BigBlackScreenOverlayState.h"

namespace engine {
class ScreenTexture;
class SpriteRenderer;
class UIImage;
}  // namespace engine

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
  // The two black layers; the canvas image always copies the sprite's alpha.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::UIImage> canvasOverlay;
  // A black layer among the screen texts and textures, which stack by z: texts above it (the
  // big room title) stay readable while the room fades in.
  engine::Ref<engine::ScreenTexture> screenOverlay;
  // The next fade uses the short cutscene duration.
  bool useCutsceneDuration = false;
  engine::Ref<Hero> hero;

  void ShowOverlay();
  void HideOverlay(Hero* newHero);
  // How black the screen is now, 0..1.
  float alpha() const;

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  float FadeDuration() const { return useCutsceneDuration ? quickCutsceneDuration : duration; }
  void SetAlpha(float a);
  // Clears the ice-wand sparkles of every player and sends their soul groups home, so that
  // nothing from the room left behind shows through the fade.
  static void TidyHeroesForReveal(const Hero& newHero);
};

}  // namespace game
