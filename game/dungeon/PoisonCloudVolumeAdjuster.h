#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Fades an acid cloud's hiss in at its birth and out as it dissolves.
class PoisonCloudVolumeAdjuster : public engine::Behaviour {
  ENGINE_COMPONENT(PoisonCloudVolumeAdjuster)

 public:
  static constexpr float kFullVolume = 0.55f;
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 1.9f;

  SmoothStepHelper ssh;
  bool fadingIn = true;

  void Awake() override;
  void Update() override;

  void FadeIn();
  void FadeOut();
};

}  // namespace game
