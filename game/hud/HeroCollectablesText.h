#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;

// The single-player collectables row along the top-right corner, laid out right to left:
// kittens sacrificed, active punishments, keys, souls and coins; below it the quest objective.
// Every element is anchored at the screen's top-right corner, so x offsets are negative.
class HeroCollectablesText : public engine::Behaviour {
  ENGINE_COMPONENT(HeroCollectablesText)

 public:
  engine::Ref<engine::ScreenText> kittenText;
  engine::Ref<engine::ScreenTexture> kittenTexture;
  engine::Ref<engine::ScreenText> punishmentsText;
  engine::Ref<engine::ScreenTexture> punishmentsTexture;
  engine::Ref<engine::ScreenText> smallKeyText;
  engine::Ref<engine::ScreenTexture> smallKeyBackground;
  engine::Ref<engine::ScreenTexture> smallKeyTexture;
  engine::Ref<engine::ScreenText> soulText;
  // The soul drawn beside the soul count (a screen picture here).
  engine::Ref<engine::GameObject> soul;
  engine::Ref<engine::ScreenText> coinText;
  engine::Ref<engine::ScreenTexture> coin;
  engine::Ref<engine::Camera> aboveTheUiCamera;
  // The quest objective line.
  engine::Ref<engine::ScreenText> instructionsText;
  engine::Ref<engine::ScreenTexture> instructionsBackground;
  engine::Ref<Hero> hero;

  const engine::MethodTable& Methods() const override;
  void Awake() override;
  void Update() override;

  // Six spaces (room for the soul picture), then souls " / " max souls.
  static void UpdateSoulText(Hero* hero);
  static void UpdateCoinText(Hero* hero);
  // Shows a quest objective; co-op re-anchors it to the lower-left corner.
  void SetInstructionText(const std::string& text);
  // A hint on the objective line tells once: it fades out after this many seconds, unless
  // another objective has taken the line by then.
  void FadeOutInstructionLater(float seconds);
  // Lays the row out again, right to left from the screen's right edge.
  void UpdateSizes();

 private:
  // Called by name when a passing hint has had its time.
  void FadeOutInstruction();
  // The hint waiting to fade; empty when none is.
  std::string fadingInstruction_;
};

}  // namespace game
