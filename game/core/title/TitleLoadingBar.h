#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScreenTexture;
}  // namespace engine

namespace game {

// The title's loading bar: it fills over the load time measured on the previous start, with a
// soul riding its tip.
class TitleLoadingBar : public engine::Behaviour {
  ENGINE_COMPONENT(TitleLoadingBar)

 public:
  engine::Ref<engine::GameObject> soul;
  engine::Ref<engine::ScreenTexture> loadingBar;
  engine::Ref<engine::ScreenTexture> loadingBarBehind;
  float amazonFireTvLoadingTime = 0.0f;
  float timeStartedLoading = 0.0f;
  float endTime = 0.0f;
  float playerPrefsTimerDuration = 0.0f;

  void OnEnable() override;
  void Update() override;

  // How far the bar has filled, 0 to 1.
  float Progress() const;
};

}  // namespace game
