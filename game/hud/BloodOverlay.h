#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ScreenTexture;
}

namespace game {

// The full-screen red flash of a hit: it starts faint and fades out over a second of game
// time; a new hit starts it again.
class BloodOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(BloodOverlay)

 public:
  // The alpha a hit starts the flash at, and how much of it fades per second of game time.
  static constexpr float kStartAlpha = 0.2f;
  static constexpr float kFadePerSecond = 0.2f;

  engine::Ref<engine::ScreenTexture> thisGuiTexture;
  engine::Color vextalColor;

  void Enable();

  void Awake() override;
  void Update() override;
};

}  // namespace game
