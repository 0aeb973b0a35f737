#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Measures how long the game scene took to load, so the next start can size its loading bar.
// Its object is tagged "TitleLoadingTimer" and survives into the game scene.
class TitleLoadingTimer : public engine::Behaviour {
  ENGINE_COMPONENT(TitleLoadingTimer)

 public:
  float startTime = 0.0f;
  float endTime = 0.0f;

  void Awake() override;
  void OnLevelWasLoaded(int level) override;

  void StartTimer();
};

}  // namespace game
