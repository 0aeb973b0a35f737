#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenTexture;
}

namespace game {

// The single-player red flash of the whole screen when the hero is hurt: it starts at its
// start alpha and fades to nothing, then hides itself.
class DamageIndicator : public engine::Behaviour {
  ENGINE_COMPONENT(DamageIndicator)

 public:
  static constexpr float kDefaultStartAlpha = 164.0f / 255.0f;
  static constexpr float kFadeSeconds = 2.0f;

  engine::Ref<engine::ScreenTexture> overlay;
  // 0 means unset: the default start alpha is used.
  float startAlpha = 0.0f;
  float timeIndicated = 0.0f;

  // Starts the flash, or restarts it at full strength.
  void Indicate();
  void Update() override;
};

}  // namespace game
