#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelperRealTime.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

// Fades the single-player equipped-item box out on real time, so the fade finishes while the
// menu has stopped the game; a refill stops it and shows the box again.
class HeroEquipmentTextFadeOut : public engine::Behaviour {
  ENGINE_COMPONENT(HeroEquipmentTextFadeOut)

 public:
  static constexpr float kFadeSeconds = 0.75f;

  SmoothStepHelperRealTime ssh;
  engine::Ref<engine::ScreenTexture> bg;
  std::vector<engine::Ref<engine::ScreenText>> guiTexts;
  engine::Ref<engine::ScreenTexture> icon;

  void FadeOut();
  void StopFading();

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool fading_ = false;
};

}  // namespace game
